#pragma once

#include "core/answers.h"
#include "core/platform.h"
#include "core/sheet/made.h"
#include "core/sheet/recipe.h"
#include "core/window.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RandomSource;
class WorksheetWindow;

// A topic's answer key: a copy of one of its sheets with the answers of its
// question table written in.
using KeyPageBuilder = PageTemplate (*)(const PageTemplate &sheet, const QuestionTable &table);
// A topic's answers (`answers(const MadeSheet &)`): every question on the
// sheet's page as a value, in reading order, read from the questions the
// generator recorded.
using SheetAnswers = answers::AnswerList (*)(const MadeSheet &sheet);
// A topic's answer key painted from those answers: a copy of the sheet's page
// with them written in.
using AnswerKeyPainter = PageTemplate (*)(const MadeSheet &sheet);

// Placement of the controls every worksheet window has; each topic gives its
// own geometry.
struct WorksheetLayout
{
    QRect panel1;
    QPoint teacherLabel;
    QRect teacherEdit; // Edit1
    QPoint dateLabel;
    QRect dateEdit; // Edit2
    QRect generateButton;
    QRect previewButton;
    QRect printButton;
    QRect panel2;
    QPoint copiesLabel; // only with a copies list
    QRect copiesList;
};

struct WorksheetSettings
{
    QString className;
    QString caption;
    QSize clientSize;
    WorksheetLayout layout;
    QString teacherCaption;       // "Öğrtm." or "Öğretmen"
    QString bottomText;           // publication date on Panel2
    Qt::Alignment bottomAlign = Qt::AlignCenter;
    bool fractionButtons = false; // ButtonKesir... names and the half-page hint
    int copiesMax = 0;            // 0: no copies list
    QString copiesName = QStringLiteral("ComboBox4");
    QString copiesLabelName = QStringLiteral("LabelKopya");
    QString copiesCaption = QStringLiteral("Yazdırma sayısı (Kopya) :");
    QString teacherLabelName = QStringLiteral("LabelOgretmen");
    QString dateLabelName = QStringLiteral("LabelTarih");
    bool boldCaptions = false;    // teacher and date captions in bold
    // Labels and check boxes in "Comic Sans MS" 13 px bold, the three buttons
    // bold. The copies caption keeps the window font: in the larger one it
    // would run under its list.
    bool comicCaptions = false;
    bool generateEnabledAtStart = false;
    bool seedsRandomSource = false;
    // The topic's own controls, built after the common ones, in this order.
    std::vector<ControlRow> controls;
    // The keyboard order by control names; it may name the common controls
    // too (Edit1, Edit2, the buttons, the copies list). Common controls it
    // leaves out follow in the order teacher, date, generate, preview, print,
    // copies. The first gets the focus. Empty: no order is set.
    QStringList tabChain;
    // The topic's name as the main menu gives it ("Dört İşlem") and the lists
    // whose chosen items name the kind of sheet: with the date line they
    // make the sheet's title, the name of a saved file and of a print job.
    QString topicName;
    QStringList kindLists;
    // The topic's answer key; none: its sheets have no key and no class sets.
    // A topic with answers as values gives `answersOf` and `keyOf` instead (the
    // key painted from its answers); `keyPage` works the answers out from the
    // question table.
    KeyPageBuilder keyPage = nullptr;
    SheetAnswers answersOf = nullptr;
    AnswerKeyPainter keyOf = nullptr;
    // The topic as its sheet codes know it (its number, its settings' fields
    // and its `make`); none: its sheets have no code.
    const sheetcode::TopicCode *code = nullptr;
};

// What all worksheet settings windows share: the site panel, the teacher and
// date fields, the three buttons, the optional copies list, and the press of
// "Yeni Hazırla": the topic reads its controls once into its settings, its
// `make` turns them, the random source and the dialogs into a made sheet, and
// the window shows it. Class sets and keys are made the same way, without
// touching a control.
class WorksheetWindow : public SorulikWindow
{
    Q_OBJECT
public:
    // Makes sheets from one reading of the window's controls.
    struct SheetMaker
    {
        SheetMaker() = default;
        template <class Make, class = std::enable_if_t<!std::is_same_v<std::decay_t<Make>, SheetMaker>>>
        SheetMaker(Make make)
            : make(std::move(make))
        {
        }
        std::optional<MadeSheet> operator()(RandomSource &rng, Dialogs &dialogs) const { return make(rng, dialogs); }

        std::function<std::optional<MadeSheet>(RandomSource &, Dialogs &)> make;
        // The settings as the values of the topic's code fields.
        QStringList values;
    };

    // `blank` is the question table and `pages` the pages before any sheet is
    // made; the first page is the one shown until then.
    WorksheetWindow(const WorksheetSettings &settings, QuestionTable blank, std::vector<PageTemplate> pages);

    void FormCreate() override;

    QPushButton *generateButton() const { return m_generate; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *printButton() const { return m_print; }
    QLineEdit *teacherEdit() const { return m_edit1; }
    QLineEdit *dateEdit() const { return m_edit2; }
    QComboBox *copiesList() const { return m_copies; }

    const QuestionTable *questionTable() const override { return &m_table; }
    PageTemplate *pageTemplate(const QString &name) override;
    QStringList pageNames() const override;
    // The page that preview and print use: that of the last sheet made.
    const PageTemplate &currentPage() const;
    // True once a sheet has been made and shown.
    bool hasSheet() const { return m_hasSheet; }
    // The code of the sheet shown, which rebuilds it and its key; empty
    // before the first sheet and when the window's sheets have no code.
    QString sheetCode() const { return m_code; }
    const sheetcode::TopicCode *topicCode() const { return m_settings.code; }
    // Shows the sheet of a code read for this window's topic: makes that very
    // sheet from the code alone, then shows its settings, its date line and
    // the sheet. False, with the reason in `refusal` and the window as it was,
    // when the code makes no sheet.
    bool showCode(const sheetcode::ReadCode &code, QString &refusal);

    // The answer key of one of the window's pages for its current questions;
    // nothing where the topic has no key.
    std::optional<PageTemplate> answerKey(const PageTemplate &sheet) const;
    bool hasAnswerKey() const { return m_settings.keyPage != nullptr || m_settings.keyOf != nullptr; }
    // The answers of the current questions on one of the window's pages, in
    // reading order; nothing where the topic does not give its answers.
    std::optional<answers::AnswerList> sheetAnswers(const PageTemplate &sheet) const;
    // A class set: `pupils` (1 to 60) fresh sheets made from one reading of
    // the current settings, numbered, followed by their keys; with a class
    // list, one sheet per name, the name on it. Each sheet and key shows the
    // sheet's code. Each dialog is shown once for the whole set; the first
    // error stops it with its message. The window is left as it was. Empty
    // when no set was made.
    std::vector<PageTemplate> classSet(int pupils, const QStringList &names = {});
    // The key and class sets a preview of the current sheet offers.
    SheetExtras sheetExtras();

    // Shows or hides the copies list with its label.
    void setCopiesVisible(bool visible);

    // Enables or disables preview and print together.
    void setOutputEnabled(bool enabled);

    // The handlers of the three buttons (in the fraction-slot windows the
    // buttons are ButtonKesirHazirla, ButtonKesirBak and ButtonKesirYazdir).
    void ButtonHazirlaClick();
    void ButtonBakClick();
    virtual void ButtonYazdirClick();

protected:
    // Reads the controls into the topic's settings; what it returns makes
    // sheets from that reading alone.
    virtual SheetMaker sheetMaker() const = 0;
    // The maker of a topic: its `make` over one reading of its settings, and
    // the settings' code fields (the topic's `codeValues`).
    template <class Settings>
    static SheetMaker makerOf(Settings settings,
                              std::optional<MadeSheet> (*make)(const Settings &, RandomSource &, Dialogs &))
    {
        QStringList values = codeValues(settings);
        SheetMaker maker([settings = std::move(settings), make](RandomSource &rng, Dialogs &dialogs) {
            return make(settings, rng, dialogs);
        });
        maker.values = std::move(values);
        return maker;
    }
    // What the common fields say now.
    SheetCommon commonSettings() const;
    // The page of the last sheet, for a change handler that alters it at once.
    PageTemplate &shownPage() { return m_pages.at(m_current); }
    // Runs after a made sheet is shown (the copies list of a topic).
    virtual void sheetShown() {}
    // Topic's own creation steps (disable lists, fill lists built at run time).
    virtual void createTopic() {}
    // Says on the bottom line how many copies went to which printer, or that
    // printing failed (after the printer's own message).
    void showPrinted(bool printed, int copies, const QString &printer);

private:
    // Makes a sheet with these dialogs and shows it; false when the settings
    // made none.
    bool makeSheet(Dialogs &dialogs);
    void showSheet(MadeSheet made);
    // The title of the sheet the controls make now: topic, kind, date line.
    QString sheetTitle() const;

    // Shows settings read from a code in the settings controls, top to bottom
    // as a teacher chooses them (each choice's handler runs, so the lists
    // after it fill); a list that does not hold its value then shows the
    // items its field gives.
    void showSettings(const QStringList &values);
    // The creation steps that set up the controls.
    void prepareControls();
    QString codeOf(const QStringList &values, const QString &date, uint64_t state,
                   const std::vector<sheetcode::DialogAnswer> &answers) const;
    // Puts a page in place of the window's page of that name; its position.
    size_t keepPage(PageTemplate page);
    // The current sheet as made, on one of the window's pages.
    MadeSheet madeOn(const PageTemplate &sheet) const;

    WorksheetSettings m_settings;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_print = nullptr;
    QComboBox *m_copies = nullptr;
    QLabel *m_copiesLabel = nullptr;
    QuestionTable m_table;
    QuestionValues m_questions; // the current sheet's questions as values
    std::vector<PageTemplate> m_pages;
    size_t m_current = 0;
    bool m_hasSheet = false;
    QString m_code;
};
