#pragma once

#include "tools/eski/generators.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the classic window offers: its 28 exercise kinds in menu order with
// their settings and explanations, the help items and the fixed texts. The
// window reads these tables; the kinds' lines come from generators.h.
namespace eski {

// A drop-down list of a kind; no items means the list and its caption label
// are hidden for that kind.
struct ListSetting
{
    QString caption;
    QStringList items;
    bool shown() const { return !items.isEmpty(); }
};

struct Kind
{
    int code;              // stored when the kind is chosen
    const char *subMenu;   // object name of its sub-menu of "&İşlemler"
    const char *menuItem;  // object name of its menu item
    QString caption;       // menu item caption
    ListSetting list1;     // `ComboBox1` and `Label4`
    ListSetting list2;     // `ComboBox2` and `Label5`
    QString checkCaption;  // `Label6`; empty: no check box
    QString explanation;   // `Label1`
    LineFunction line;
    // The measure kinds read their lists as texts, the others as numbers.
    bool readsTexts() const { return code / 100 == 6 && code != 603; }
    bool showsCheck() const { return !checkCaption.isEmpty(); }
};

struct SubMenu
{
    const char *name;
    QString caption;
};

struct HelpItem
{
    const char *menuItem;
    QString title; // `Label8`
    QString text;  // `Label1`
};

const std::vector<SubMenu> &subMenus();
const std::vector<Kind> &kinds();
const Kind *findKind(int code);
const std::vector<HelpItem> &helpItems();

// A setting's caption on one line, in quotation marks, the way messages name it.
QString settingName(const QString &caption);

// Settings that would leave a draw of the kind without any value to draw:
// a message naming the setting to change, or an empty text when they are fine.
QString refusal(const Kind &kind, const Options &options);

// The most lines one press writes; a larger count is refused.
constexpr int kMaxCount = 100000;

QString welcomeText();
// The note after a press: the file was written into `folder` (as shown to
// the user, possibly shortened).
QString completionNote(const QString &folder);
// The window's caption before the first tick of its caption timer.
QString initialCaption();
// The caption for a draw of 0, 1 or 2.
QString timerCaption(int draw);

} // namespace eski
