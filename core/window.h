#pragma once

#include <QWidget>

#include <QHash>
#include <QRect>
#include <QStringList>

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
enum class ControlKind { Label, Panel, List, Edit, Button, Check, Bevel };

struct ControlRow
{
    QString name;      // the control's name, also its object name
    ControlKind kind;
    QRect geometry;    // labels: only the top-left corner, they size to their caption
    QString caption;   // label, panel, button and check box caption; an edit field's text
    QStringList items = {}; // lists: the design items
    int current = -1;  // lists: the item chosen at creation (-1: none)
    bool bold = false; // labels and buttons
};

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
    // Builds the controls of a table in its order. Each is then found by its
    // name with label(), list(), edit(), button(), check().
    void makeControls(const std::vector<ControlRow> &table);
    QWidget *makeControl(const ControlRow &row);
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

    void changeEvent(QEvent *event) override;

private:
    bool m_centred = false;
    QHash<QString, QWidget *> m_controls;
};

// "1".."n" as list items.
QStringList numberItems(int from, int to);
// Selects the item with this text without running the list's change handler.
void selectItem(QComboBox *list, const QString &text);
