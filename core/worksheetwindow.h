#pragma once

#include "core/platform.h"
#include "core/window.h"

#include <QDate>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PageTemplate;

// A topic's answer key: a copy of one of its sheets with the answers of its
// question table written in.
using KeyPageBuilder = PageTemplate (*)(const PageTemplate &sheet, const QuestionTable &table);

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
    // The topic's answer key; none: its sheets have no key and no class sets.
    KeyPageBuilder keyPage = nullptr;
};

// Day/month/year with two-digit day and month, e.g. 05/03/2011.
QString tarihMetni(const QDate &date);
// The teacher line of a sheet: empty, or "Hazırlayan: " and the name as typed.
QString ogretmenSatiri(const QString &name);

// What all worksheet settings windows share: the site panel, the teacher and
// date fields, the three buttons, the optional copies list and the order of
// the steps of a generation. A topic adds its lists, its cascade, its
// generators and its page.
class WorksheetWindow : public SorulikWindow
{
    Q_OBJECT
public:
    explicit WorksheetWindow(const WorksheetSettings &settings);

    void FormCreate() override;

    QPushButton *generateButton() const { return m_generate; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *printButton() const { return m_print; }
    QLineEdit *teacherEdit() const { return m_edit1; }
    QLineEdit *dateEdit() const { return m_edit2; }
    QComboBox *copiesList() const { return m_copies; }

    PageTemplate *pageTemplate(const QString &name) override;
    QStringList pageNames() const override;

    // The answer key of one of the window's pages for its current questions;
    // nothing where the topic has no key.
    std::optional<PageTemplate> answerKey(const PageTemplate &sheet) const;
    bool hasAnswerKey() const { return m_settings.keyPage && questionTable(); }
    // A class set: `pupils` (1 to 60) fresh sheets made from the current
    // settings as if "Yeni Hazırla" were pressed once for each, numbered,
    // followed by their keys. Each dialog is shown once for the whole set.
    // The window keeps its own last sheet, questions and controls. Empty when
    // the settings make no sheet or the topic has no key.
    std::vector<PageTemplate> classSet(int pupils);
    // The key and class sets a preview of the current sheet offers.
    SheetExtras sheetExtras();

    // Shows or hides the copies list with its label.
    void setCopiesVisible(bool visible);

    // Enables or disables preview and print together.
    void setOutputEnabled(bool enabled);

    // The handlers of the three buttons (in the fraction-slot windows the
    // buttons are ButtonKesirHazirla, ButtonKesirBak and ButtonKesirYazdir).
    virtual void ButtonHazirlaClick();
    virtual void ButtonBakClick();
    virtual void ButtonYazdirClick();

protected:
    // Steps of a generation, in order. A failed check ends it.
    virtual bool checkSettings() { return true; }
    virtual void clearTable() = 0;
    virtual void generate() = 0;
    virtual void SayfayiDoldur() = 0;
    // The page that preview and print use now.
    virtual PageTemplate &currentPage() = 0;
    // Writes the teacher and date lines; most windows have one page with the
    // usual footer names.
    virtual void writeFooter();
    // Topic's own creation steps (disable lists, fill lists built at run time).
    virtual void createTopic() {}
    // Makes a page of the window reachable by its name (preview, print, the
    // scripted driver); the page lives as long as the window.
    void registerPage(PageTemplate &page);

    static void writeFooterLines(PageTemplate &page, const QString &teacher, const QString &date,
                                 const QString &teacherLabel = QStringLiteral("QRLabel53"),
                                 const QString &dateLabel = QStringLiteral("QRLabel54"));

private:
    WorksheetSettings m_settings;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_print = nullptr;
    QComboBox *m_copies = nullptr;
    QLabel *m_copiesLabel = nullptr;
    std::vector<PageTemplate *> m_pages;
};
