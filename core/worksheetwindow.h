#pragma once

#include "core/window.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    bool generateEnabledAtStart = false;
    bool seedsRandomSource = false;
    // The topic's own controls, built after the common ones, in this order.
    std::vector<ControlSpec> controls;
    // The keyboard order of the topic's own controls; the teacher and date
    // fields, the three buttons and the copies list follow. The first gets
    // the focus. Empty: the topic sets its order itself.
    QStringList tabChain;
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
    std::vector<PageTemplate *> m_pages;
};
