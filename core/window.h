#pragma once

#include <QWidget>

#include <QColor>
#include <QHash>
#include <QRect>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class PageTemplate;
class QuestionTable;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// One control of a window's control table, in creation order.
enum class ControlKind { Label, Panel, List, Edit, Button, Check, Bevel, Shape, Group, Memo };

// A row of a window's control table. The first fields are every control's
// design; the rest, set with the with...() modifiers, only where a control
// looks or behaves unlike the window's usual ones.
struct ControlRow
{
    QString name;           // the control's name, also its object name
    ControlKind kind;
    QRect geometry;         // labels without a size: only the top-left corner, they size to their caption
    QString caption = {};   // label, panel, button, check box and group caption; an edit field's or memo's text
    QStringList items = {}; // lists: the design items
    int current = -1;       // lists: the item chosen at creation (-1: none)
    bool bold = false;

    QString fontFamily = {};      // empty: the window's
    int fontPixels = 0;           // 0: the window's
    bool underline = false;
    QColor colour = {};           // the text's colour, a shape's fill; invalid: the palette's
    Qt::Alignment alignment = {}; // labels and panels; none: the kind's own
    int rightLimit = 0;           // labels: a caption that would run past this x is narrowed to end before it
    bool plainText = false;       // labels: a caption is never read as rich text
    int maxLength = 0;            // edit fields: most characters typed; 0: no limit of their own
    int visibleItems = 0;         // lists: rows the open list shows; 0: the usual
    bool isDefault = false;       // buttons: Enter in the window presses it
    // A widget of the window's own class in place of the kind's usual one.
    // It gets the row's name, kind, font and colour; with no geometry it
    // places itself.
    std::function<QWidget *(QWidget *parent)> widget = {};

    ControlRow &withFont(const QString &family, int pixels, bool isBold = false);
    ControlRow &withUnderline();
    ControlRow &withColour(const QColor &c);
    ControlRow &withAlignment(Qt::Alignment a);
    ControlRow &withRightLimit(int x);
    ControlRow &withPlainText();
    ControlRow &withMaxLength(int n);
    ControlRow &withVisibleItems(int n);
    ControlRow &asDefault();
    ControlRow &withWidget(std::function<QWidget *(QWidget *parent)> make);
};

// The panel that carries the site's name at the top of most windows.
ControlRow sitePanel(const QString &name, const QRect &geometry);

// Base of every window of the application. Windows are created once at
// start-up, hidden; closing one only hides it. Controls carry their
// documented names as object names, and a kind, so tests and the scripted
// driver find them.
class SorulikWindow : public QWidget
{
    Q_OBJECT
public:
    SorulikWindow(const QString &className, const QString &caption, QSize clientSize);

    // The creation handler, run once right after the window is constructed.
    virtual void FormCreate() {}
    // Run each time the window becomes the active one.
    virtual void FormActivate() {}

    // The question table and the page templates, where the window has them.
    virtual const QuestionTable *questionTable() const { return nullptr; }
    virtual PageTemplate *pageTemplate(const QString &name)
    {
        Q_UNUSED(name);
        return nullptr;
    }
    // The names pageTemplate() answers to, in the order the window made them.
    virtual QStringList pageNames() const { return {}; }

    // Puts the window on screen (or brings it to the front, restoring it when
    // minimised) without modality.
    void showWindow();

    // The application's main window is the only one on the task bar: every
    // other window, the page preview included, belongs to it.
    static void setMainWindow(QWidget *window);
    static QWidget *mainWindow();
    static void belongToMainWindow(QWidget *window);

    static QString controlKind(const QWidget *control);
    // What a control shows: a caption, a list's chosen item, a field's text.
    static QString controlText(const QWidget *control);

protected:
    // Builds the controls of a table in its order, on the window or on an
    // area of it (a client area below a menu bar). Each is then found by its
    // name with control(), label(), list(), edit(), button(), check().
    void makeControls(const std::vector<ControlRow> &table, QWidget *area = nullptr);
    QWidget *makeControl(const ControlRow &row, QWidget *area = nullptr);
    // Makes a widget of the window's own a control under this name and kind,
    // so the driver and the tests find it like any other.
    QWidget *adopt(QWidget *widget, const QString &name, ControlKind kind);
    // The window's own table controls (never those its base builds itself).
    QWidget *control(const QString &name) const;
    QLabel *label(const QString &name) const;
    QComboBox *list(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    // Sets the keyboard order along the chain, first to last.
    void chainTabs(const std::vector<QWidget *> &chain);

    QLabel *makeLabel(const QString &name, const QString &caption, int left, int top, bool bold = false);
    QLabel *makePanel(const QString &name, const QString &caption, const QRect &geometry);
    QLabel *makeSitePanel(const QString &name, const QRect &geometry);
    QComboBox *makeList(const QString &name, const QRect &geometry, const QStringList &items = {});
    QLineEdit *makeEdit(const QString &name, const QRect &geometry, const QString &text = {});
    QPushButton *makeButton(const QString &name, const QString &caption, const QRect &geometry, bool bold = false);
    QCheckBox *makeCheck(const QString &name, const QString &caption, const QRect &geometry);
    QFrame *makeBevel(const QString &name, const QRect &geometry);

    // The colour of the window's captions and field texts, which its
    // controls take unless their row gives one.
    void setTextColour(const QColor &colour);

    void changeEvent(QEvent *event) override;

private:
    QWidget *build(const ControlRow &row, QWidget *parent);

    bool m_centred = false;
    QHash<QString, QWidget *> m_controls;
};

// "1".."n" as list items.
QStringList numberItems(int from, int to);
// The label sized to its caption, as QWidget::adjustSize() sizes it; a plain
// caption of one line is measured once per font, alignment and text for all
// windows instead of being laid out again for each label.
void fitToCaption(QLabel *label);
// Selects the item with this text without running the list's change handler.
void selectItem(QComboBox *list, const QString &text);
