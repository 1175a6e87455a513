/*
 * Checks the calculator window TFormHesapMakinesi in three ways against one written-method
 * display: through its widgets in a fresh window per test, through multiply, bol and add called
 * directly, and through the script driver run as a separate program. A display is reduced to a map
 * from control name to text and visibility. expected builds that map from short "Name=text" lists,
 * and fromWindow and fromDump read it from the live window or from a driver window dump.
 * compareDisplays then checks the two maps key by key. The data-driven cases first press a full
 * 99999 x 99999, so every row control already holds text when the case under test runs.
 */
#include "app/windowset.h"
#include "core/errors.h"
#include "core/platform.h"
#include "windowtest.h"
#include "tools/hesapmakinesi/window.h"
#include "tools/hesapmakinesi/yazili.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace hesapmakinesi;

namespace {

// Class name of the calculator window. It is the target of every driver step and the name looked
// up in a WindowSet.
const QString kWindow = QStringLiteral("TFormHesapMakinesi");

// Every control of the written-method display.
const QStringList &displayLabels()
{
    // The fifteen labels compared on every check. A label missing from the window drops out of
    // fromWindow's map, so the key comparison in compareDisplays fails.
    static const QStringList names{"LabelSayi1", "LabelSayi2", "Labelisaret", "LabelSonuc", "LabelS2",
                                   "LabelS3",    "LabelS4",    "LabelS5",     "LabelS6",    "Labelis2",
                                   "Labelis3",   "Labelis4",   "Labelis5",    "LabelBolen", "LabelBolum"};
    return names;
}
const QStringList &displayShapes()
{
    // The seven rules compared; each one starts hidden in expected.
    static const QStringList names{"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape7", "Shape8"};
    return names;
}

// What one control of the display shows.
struct Shown
{
    QString text;
    bool visible = false;
};
using Display = QMap<QString, Shown>;

// Labelis2 to Labelis5, the signs beside the rows below the first rule.
bool isSideSign(const QString &name)
{
    // Labelisaret shares the prefix, so it is excluded by name and stays among the labels that are
    // visible from the start.
    return name.startsWith(QLatin1String("Labelis")) && name != QLatin1String("Labelisaret");
}

// The expected display from "Name=text" for the labels with a text and bare
// names for the rules shown. Every other label is empty; a sign beside a
// row is visible exactly when it has its sign.
Display expected(const QStringList &items)
{
    // Start from the idle display: every label empty and visible except the four side signs, and
    // every rule hidden.
    Display d;
    for (const QString &n : displayLabels())
        d[n] = {QString(), !isSideSign(n)};
    for (const QString &n : displayShapes())
        d[n] = {QString(), false};
    for (const QString &item : items) {
        // An item without '=' names a rule or sign to show with no text. With '=', the part after
        // the first '=' becomes the text and the control is shown, so "Labelis5=+" makes Labelis5
        // visible with "+".
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            d[item].visible = true;
        else
            d[item.left(eq)] = {item.mid(eq + 1), true};
    }
    return d;
}

Display fromWindow(const SorulikWindow &w)
{
    Display d;
    // Controls absent from the window are left out rather than recorded as empty, so a missing
    // control shows up as a key mismatch. Visibility is judged relative to the window itself, so a
    // window that is not on screen still reports its shown controls as visible.
    for (const QString &n : displayLabels() + displayShapes()) {
        const QWidget *c = w.findChild<QWidget *>(n);
        if (!c)
            continue;
        d[n] = {SorulikWindow::controlText(c), c->isVisibleTo(&w)};
    }
    return d;
}

Display fromDump(const QJsonObject &dump)
{
    Display d;
    const QStringList wanted = displayLabels() + displayShapes();
    // Reads the "controls" array of a driver window dump. Entries whose name is not a compared
    // control are ignored, and a compared control missing from the dump leaves its key out.
    for (const auto &v : dump.value(QStringLiteral("controls")).toArray()) {
        const QJsonObject c = v.toObject();
        const QString name = c.value(QStringLiteral("name")).toString();
        if (wanted.contains(name))
            d[name] = {c.value(QStringLiteral("text")).toString(), c.value(QStringLiteral("visible")).toBool()};
    }
    return d;
}

void compareDisplays(const Display &actual, const Display &wanted)
{
    // QMap keys come back sorted, so this checks that both sides hold exactly the same control
    // names, whatever order they were read in.
    QCOMPARE(actual.keys(), wanted.keys());
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        const Shown a = actual.value(it.key());
        // Each mismatch names the control and both texts, or says whether it was shown or hidden,
        // so a failing case points at the one control that differs.
        QVERIFY2(a.text == it->text, qPrintable(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(it.key(), a.text, it->text)));
        QVERIFY2(a.visible == it->visible, qPrintable(QStringLiteral("%1 %2").arg(it.key(), a.visible ? "shown" : "hidden")));
    }
}

const char *buttonFor(const QString &op)
{
    // Any operator other than +, - and x, including "/", maps to the division button.
    if (op == QLatin1String("+"))
        return "ButtonTopla";
    if (op == QLatin1String("-"))
        return "ButtonCikar";
    if (op == QLatin1String("x"))
        return "ButtonCarp";
    return "ButtonBol";
}

} // namespace

class TestHesapMakinesi : public WindowFixture<TFormHesapMakinesi>
{
    Q_OBJECT
private:
    QLineEdit *edit(int i) const { return m_window->findChild<QLineEdit *>(QStringLiteral("EditSayi%1").arg(i)); }
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QWidget *control(const QString &name) const { return m_window->findChild<QWidget *>(name); }

    void work(const QString &a, const QString &op, const QString &b)
    {
        // Both fields are filled before the button is taken, since the buttons are on only while
        // both fields hold text. A disabled button fails the test instead of being clicked.
        edit(1)->setText(a);
        edit(2)->setText(b);
        QPushButton *pressed = button(buttonFor(op));
        QVERIFY(pressed->isEnabled());
        pressed->click();
    }

private slots:
    void init()
    {
        // Runs before each test function, so each one gets a newly built window.
        setUpWindow(std::nullopt);
    }

    // Dropping the window after each test keeps one test's display from carrying into the next.
    void cleanup() { m_window.reset(); }

    void windowAsCreated()
    {
        // The window is built with a fixed size, field geometry, five-character field limit and
        // captions, and all four operation buttons start disabled.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Hesap Makinesi"));
        QCOMPARE(m_window->size(), QSize(205, 375));
        QCOMPARE(edit(1)->geometry(), QRect(48, 64, 42, 21));
        QCOMPARE(edit(2)->geometry(), QRect(104, 64, 42, 21));
        QCOMPARE(edit(1)->maxLength(), 5);
        QCOMPARE(edit(2)->maxLength(), 5);
        const char *captions[][2] = {{"ButtonTopla", "Topla"}, {"ButtonCikar", "Çıkar"}, {"ButtonCarp", "Çarp"}, {"ButtonBol", "Böl"}};
        for (const auto &c : captions) {
            QCOMPARE(button(c[0])->text(), QString::fromUtf8(c[1]));
            QVERIFY(!button(c[0])->isEnabled());
        }
        auto *label5 = m_window->findChild<QLabel *>(QStringLiteral("Label5"));
        QCOMPARE(label5->text(), QStringLiteral("1. Sayı"));
        QVERIFY(label5->font().bold() && label5->font().underline());
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("2. Sayı"));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Öğrencilerin kullanımı içindir."));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Panel2"))->text(), QStringLiteral("Yayın tarihi: 03/04/2009"));
        // Both the widgets and the window's own display state start empty. They are compared
        // against the idle map and against a default-constructed Screen.
        compareDisplays(fromWindow(*m_window), expected({}));
        QCOMPARE(m_window->display(), Screen{});
    }

    void inputRule()
    {
        // Counts how many of the four operation buttons are on; each check below expects all or
        // none.
        auto enabled = [this] {
            int on = 0;
            for (const char *b : {"ButtonTopla", "ButtonCikar", "ButtonCarp", "ButtonBol"})
                on += button(b)->isEnabled();
            return on;
        };
        // One filled field is not enough. Any text in both fields, even a non-number like "x",
        // turns all four on, and clearing either field turns them off again.
        edit(1)->setText(QStringLiteral("12"));
        QCOMPARE(enabled(), 0);
        edit(2)->setText(QStringLiteral("x"));
        QCOMPARE(enabled(), 4);
        edit(1)->clear();
        QCOMPARE(enabled(), 0);
        // setText also obeys the five-character limit, so "123456" is cut to "12345" and the
        // buttons stay on.
        edit(1)->setText(QStringLiteral("123456"));
        QCOMPARE(edit(1)->text(), QStringLiteral("12345"));
        QCOMPARE(enabled(), 4);
    }

    void writtenMethod_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("display");

        // Addition and subtraction use one row: both numbers as typed, the sign, and the result
        // under Shape1. 5 - 7 puts a message in the result row instead of a number, while -5 - -7
        // is worked as signed numbers to 2.
        QTest::newRow("99999 + 99999") << "99999" << "+" << "99999"
            << QStringList{"LabelSayi1=99999", "LabelSayi2=99999", "Labelisaret=+", "LabelSonuc=199998", "Shape1"};
        QTest::newRow("negative addend") << "-3" << "+" << "10"
            << QStringList{"LabelSayi1=-3", "LabelSayi2=10", "Labelisaret=+", "LabelSonuc=7", "Shape1"};
        QTest::newRow("5 - 7 cannot be taken") << "5" << "-" << "7"
            << QStringList{"LabelSayi1=5", "LabelSayi2=7", "Labelisaret=-", "LabelSonuc=Çıkmaz!", "Shape1"};
        QTest::newRow("7 - 7") << "7" << "-" << "7"
            << QStringList{"LabelSayi1=7", "LabelSayi2=7", "Labelisaret=-", "LabelSonuc=0", "Shape1"};
        QTest::newRow("leading zeros stay as typed") << "007" << "-" << "3"
            << QStringList{"LabelSayi1=007", "LabelSayi2=3", "Labelisaret=-", "LabelSonuc=4", "Shape1"};
        QTest::newRow("negatives subtract as signed numbers") << "-5" << "-" << "-7"
            << QStringList{"LabelSayi1=-5", "LabelSayi2=-7", "Labelisaret=-", "LabelSonuc=2", "Shape1"};

        // Multiplication writes one partial product per digit of the second number, rightmost
        // digit first, each row with two more trailing blanks than the row above. For 123 x 405
        // the rows are 123*5=615, 123*0 shown as "000" (one zero per digit of 123) and 123*4=492.
        // They are followed by '+' beside the last partial row, its rule, and the total 49815 with
        // one trailing blank.
        QTest::newRow("99999 x 99999, five shifted rows") << "99999" << "x" << "99999"
            << QStringList{"LabelSayi1=99999", "LabelSayi2=99999", "Labelisaret=x", "Shape1",
                           "LabelSonuc=899991", "LabelS2=899991  ", "LabelS3=899991    ", "LabelS4=899991      ",
                           "LabelS5=899991        ", "Labelis5=+", "Shape5", "LabelS6=9999800001 "};
        QTest::newRow("123 x 405 with a zero row") << "123" << "x" << "405"
            << QStringList{"LabelSayi1=123", "LabelSayi2=405", "Labelisaret=x", "Shape1", "LabelSonuc=615",
                           "LabelS2=000  ", "LabelS3=492    ", "Labelis3=+", "Shape3", "LabelS4=49815 "};
        // A one-digit multiplier gives only the result row, with no total, side sign or second
        // rule. "007" counts as one digit here because its value is 7.
        QTest::newRow("305 x 0, one zero row") << "305" << "x" << "0"
            << QStringList{"LabelSayi1=305", "LabelSayi2=0", "Labelisaret=x", "Shape1", "LabelSonuc=000"};
        QTest::newRow("0 x 25") << "0" << "x" << "25"
            << QStringList{"LabelSayi1=0", "LabelSayi2=25", "Labelisaret=x", "Shape1", "LabelSonuc=0",
                           "LabelS2=0  ", "Labelis2=+", "Shape2", "LabelS3=0"};
        // With two digits the total row has no trailing blank (408), unlike with three or more
        // digits (49815 and 1000000 each end in one blank).
        QTest::newRow("two-digit multiplier, bare total") << "12" << "x" << "34"
            << QStringList{"LabelSayi1=12", "LabelSayi2=34", "Labelisaret=x", "Shape1", "LabelSonuc=48",
                           "LabelS2=36  ", "Labelis2=+", "Shape2", "LabelS3=408"};
        QTest::newRow("four-digit multiplier") << "1000" << "x" << "1000"
            << QStringList{"LabelSayi1=1000", "LabelSayi2=1000", "Labelisaret=x", "Shape1", "LabelSonuc=0000",
                           "LabelS2=0000  ", "LabelS3=0000    ", "LabelS4=1000      ", "Labelis4=+", "Shape4",
                           "LabelS5=1000000 "};
        QTest::newRow("one-digit multiplier") << "4321" << "x" << "9"
            << QStringList{"LabelSayi1=4321", "LabelSayi2=9", "Labelisaret=x", "Shape1", "LabelSonuc=38889"};
        QTest::newRow("007 counts as one digit") << "25" << "x" << "007"
            << QStringList{"LabelSayi1=25", "LabelSayi2=007", "Labelisaret=x", "Shape1", "LabelSonuc=175"};
        QTest::newRow("007 as the first number") << "007" << "x" << "25"
            << QStringList{"LabelSayi1=007", "LabelSayi2=25", "Labelisaret=x", "Shape1", "LabelSonuc=35",
                           "LabelS2=14  ", "Labelis2=+", "Shape2", "LabelS3=175"};
        // -0 is worked as 0, so its zero row is a single "0".
        QTest::newRow("minus zero is zero") << "-0" << "x" << "12"
            << QStringList{"LabelSayi1=-0", "LabelSayi2=12", "Labelisaret=x", "Shape1", "LabelSonuc=0",
                           "LabelS2=0  ", "Labelis2=+", "Shape2", "LabelS3=0"};

        // A quotient up to 9 is written in one step: the quotient under the divisor, quotient
        // times divisor (45) under the dividend with a minus sign, and the remainder 2 under
        // Shape1. Larger quotients replace those rows with "..." and show the remainder in
        // LabelS3, as in 470 / 5 = 94 remainder 0.
        QTest::newRow("47 / 5, one step") << "47" << "/" << "5"
            << QStringList{"LabelSayi1=47", "LabelBolen=5", "LabelBolum=9", "LabelSayi2=45", "Labelisaret=-",
                           "Shape1", "LabelSonuc=2", "Shape7", "Shape8"};
        QTest::newRow("470 / 5, steps left out") << "470" << "/" << "5"
            << QStringList{"LabelSayi1=470", "LabelBolen=5", "LabelBolum=94", "LabelSayi2=...", "LabelSonuc=...",
                           "LabelS2=...", "Labelis2=-", "Shape2", "LabelS3=0", "Shape7", "Shape8"};
        QTest::newRow("smaller dividend") << "3" << "/" << "5"
            << QStringList{"LabelSayi1=3", "LabelBolen=5", "LabelBolum=0", "LabelSayi2=0", "Labelisaret=-",
                           "Shape1", "LabelSonuc=3", "Shape7", "Shape8"};
        QTest::newRow("quotient 10") << "100" << "/" << "10"
            << QStringList{"LabelSayi1=100", "LabelBolen=10", "LabelBolum=10", "LabelSayi2=...", "LabelSonuc=...",
                           "LabelS2=...", "Labelis2=-", "Shape2", "LabelS3=0", "Shape7", "Shape8"};
        // The quotient truncates toward zero: -47 / 5 gives -9 with remainder -2, since -9 * 5 +
        // -2 = -47.
        QTest::newRow("negative dividend, truncating") << "-47" << "/" << "5"
            << QStringList{"LabelSayi1=-47", "LabelBolen=5", "LabelBolum=-9", "LabelSayi2=-45", "Labelisaret=-",
                           "Shape1", "LabelSonuc=-2", "Shape7", "Shape8"};
        // The divisor keeps its leading zeros in LabelBolen but is worked as 7: 7 * 14285 = 99995,
        // leaving 4 in LabelS3.
        QTest::newRow("divisor as typed") << "99999" << "/" << "0007"
            << QStringList{"LabelSayi1=99999", "LabelBolen=0007", "LabelBolum=14285", "LabelSayi2=...",
                           "LabelSonuc=...", "LabelS2=...", "Labelis2=-", "Shape2", "LabelS3=4", "Shape7", "Shape8"};
    }
    void writtenMethod()
    {
        QFETCH(QString, a);
        QFETCH(QString, op);
        QFETCH(QString, b);
        QFETCH(QStringList, display);
        // A full multiplication first: each operation starts from an empty display.
        work(QStringLiteral("99999"), QStringLiteral("x"), QStringLiteral("99999"));
        work(a, op, b);
        compareDisplays(fromWindow(*m_window), expected(display));
        // A worked operation opens no dialog.
        QCOMPARE(m_dialogs->log, QStringList());
        // Editing a field afterwards leaves the display alone.
        edit(1)->setText(QStringLiteral("1"));
        compareDisplays(fromWindow(*m_window), expected(display));
    }

    // Numbers that cannot be worked: a message, the display as far as it
    // got, the window usable for the next operation.
    void refused_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("display");
        QTest::addColumn<QString>("message");
        // Any text that is not a whole number gets this message, and these cases expect a fully
        // empty display even though the full multiplication came before.
        const QString notNumber = QStringLiteral("error:\"%1\" geçerli bir tam sayı değil.");
        QTest::newRow("letters, addition") << "12a" << "+" << "3" << QStringList{} << notNumber.arg("12a");
        QTest::newRow("lone minus, subtraction") << "5" << "-" << "-" << QStringList{} << notNumber.arg("-");
        QTest::newRow("decimal comma, multiplication") << "2,5" << "x" << "4" << QStringList{} << notNumber.arg("2,5");
        QTest::newRow("letters as divisor") << "10" << "/" << "iki" << QStringList{} << notNumber.arg("iki");
        // Division by zero leaves the dividend and divisor labels showing their text; a zero
        // divisor typed as "00" counts too.
        QTest::newRow("divide by 0") << "5" << "/" << "0" << QStringList{"LabelSayi1=5", "LabelBolen=0"}
                                     << QStringLiteral("error:") + divisionByZeroMessage();
        QTest::newRow("divide 0 by 00") << "0" << "/" << "00" << QStringList{"LabelSayi1=0", "LabelBolen=00"}
                                        << QStringLiteral("error:") + divisionByZeroMessage();
        // A negative factor in a multiplication is reported as a notice rather than an error, with
        // nothing drawn.
        QTest::newRow("negative first factor") << "-3" << "x" << "4" << QStringList{}
                                               << QStringLiteral("notice:") + negativeMultiplicationMessage();
        QTest::newRow("negative second factor") << "99999" << "x" << "-9999" << QStringList{}
                                                << QStringLiteral("notice:") + negativeMultiplicationMessage();
    }
    void refused()
    {
        QFETCH(QString, a);
        QFETCH(QString, op);
        QFETCH(QString, b);
        QFETCH(QStringList, display);
        QFETCH(QString, message);
        // The full display beforehand shows what each refusal clears. The 47 / 5 afterwards shows
        // the window still works the next operation.
        work(QStringLiteral("99999"), QStringLiteral("x"), QStringLiteral("99999"));
        work(a, op, b);
        compareDisplays(fromWindow(*m_window), expected(display));
        // Exactly one dialog is expected, written as its kind, a colon and its text.
        QCOMPARE(m_dialogs->log, QStringList{message});
        work(QStringLiteral("47"), QStringLiteral("/"), QStringLiteral("5"));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("LabelBolum"))->text(), QStringLiteral("9"));
    }

    // On the window the rows end at one right edge; each blank pair after a
    // partial product moves it one digit to the left.
    void rowsAlignAtTheirRightEdges()
    {
        // Checked on the fullest display: five partial rows plus a total.
        work(QStringLiteral("99999"), QStringLiteral("x"), QStringLiteral("99999"));
        const QStringList rows{"LabelSayi1", "LabelSayi2", "LabelSonuc", "LabelS2", "LabelS3", "LabelS4", "LabelS5", "LabelS6"};
        // Rows sit 24 pixels apart, except for the 20-pixel step from the first number down to the
        // second.
        const int tops[] = {140, 160, 184, 208, 232, 256, 280, 304};
        for (int i = 0; i < rows.size(); ++i) {
            const QRect g = control(rows.at(i))->geometry();
            // left + width is one past the last pixel, so every row ends at the same column, 132.
            QCOMPARE(g.left() + g.width(), 132);
            QCOMPARE(g.top(), tops[i]);
        }
        const QFont font = control(QStringLiteral("LabelSonuc"))->font();
        // The width check below rests on this font and size: two blanks must be within one pixel
        // of one digit '0'.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pixelSize(), 16);
        const QFontMetrics fm(font);
        QVERIFY(qAbs(fm.horizontalAdvance(QStringLiteral("  ")) - fm.horizontalAdvance(QLatin1Char('0'))) <= 1);
        // Each of LabelS2 to LabelS5 is one digit wider than the row above. The digits are the
        // same but there are two more trailing blanks, so the right-aligned digits move one place
        // left.
        for (int k = 1; k < 5; ++k) {
            const QRect above = control(rows.at(2 + k - 1))->geometry();
            const QRect row = control(rows.at(2 + k))->geometry();
            QVERIFY(qAbs(row.width() - above.width() - fm.horizontalAdvance(QLatin1Char('0'))) <= 1);
        }
        const struct
        {
            const char *name;
            int right, top;
        } signs[] = {{"Labelisaret", 76, 160}, {"Labelis5", 20, 280}};
        for (const auto &s : signs) {
            const QRect g = control(QString::fromLatin1(s.name))->geometry();
            QCOMPARE(g.left() + g.width(), s.right);
            QCOMPARE(g.top(), s.top);
        }
        // The first rule spans x 64 to 136 under the numbers. The rule above the total starts at x
        // 8 and is blue through its palette's Window role.
        QCOMPARE(control(QStringLiteral("Shape1"))->geometry(), QRect(64, 180, 73, 3));
        QCOMPARE(control(QStringLiteral("Shape5"))->geometry(), QRect(8, 300, 129, 3));
        QCOMPARE(control(QStringLiteral("Shape5"))->palette().color(QPalette::Window), QColor(Qt::blue));
    }

    void divisionBracketIsClosed()
    {
        // The division bracket: a vertical bar at x 132, where the dividend ends, crossed by the
        // rule at y 160. The rule separates the divisor (top 140) from the quotient (top 164).
        work(QStringLiteral("470"), QStringLiteral("/"), QStringLiteral("5"));
        const QRect vertical = control(QStringLiteral("Shape7"))->geometry();
        const QRect under = control(QStringLiteral("Shape8"))->geometry();
        QCOMPARE(vertical, QRect(132, 142, 3, 42));
        QCOMPARE(under, QRect(132, 160, 53, 3));
        QVERIFY(vertical.intersects(under));
        const QRect dividend = control(QStringLiteral("LabelSayi1"))->geometry();
        QCOMPARE(dividend.left() + dividend.width(), 132);
        QCOMPARE(control(QStringLiteral("LabelBolen"))->geometry().topLeft(), QPoint(138, 140));
        QCOMPARE(control(QStringLiteral("LabelBolum"))->geometry().topLeft(), QPoint(138, 164));
        // In the long form, the rule and the minus sign in front of the elided rows.
        QCOMPARE(control(QStringLiteral("Shape2"))->geometry(), QRect(48, 228, 89, 3));
        const QRect minus = control(QStringLiteral("Labelis2"))->geometry();
        QCOMPARE(minus.left() + minus.width(), 54);
    }

    // Over many pairs the written multiplication adds up: the rows are the
    // digit products shifted by two blanks per place, and they sum to the
    // 64-bit total.
    void multiplicationRowsSumToTheTotal()
    {
        // All 121 ordered pairs of these samples, run through multiply directly without a window.
        const int samples[] = {0, 1, 7, 10, 99, 305, 1000, 4096, 12345, 50505, 99999};
        for (int a : samples)
            for (int b : samples) {
                const Screen e = multiply(QString::number(a), QString::number(b)).display;
                // rows[k] is the partial row for the k-th digit from the right: k=0 is the result
                // row and k=1 to 4 are S2 to S5. n is the digit count of the second number, so at
                // most five rows are read.
                const QString rows[] = {e.result, e.s[2], e.s[3], e.s[4], e.s[5]};
                const int n = QString::number(b).size();
                qint64 sum = 0, place = 1;
                for (int k = 0; k < n; ++k, place *= 10) {
                    // Row k must end in 2k blanks. What comes before them is a number with no
                    // leading zeros, or, for a zero product, as many zeros as the first number has
                    // digits (305 x 0 gives "000").
                    const QString blanks(2 * k, QLatin1Char(' '));
                    QVERIFY(rows[k].endsWith(blanks));
                    const QString digits = rows[k].left(rows[k].size() - 2 * k);
                    QVERIFY2(digits.toLongLong() == 0 ? digits == QString(QString::number(a).size(), QLatin1Char('0'))
                                                      : digits == QString::number(digits.toLongLong()),
                             qPrintable(digits));
                    // Weighting each row by its place rebuilds the product: for 305 x 12 the rows
                    // "610" and "305  " give 610 + 3050 = 3660.
                    sum += digits.toLongLong() * place;
                }
                QCOMPARE(sum, qint64(a) * b);
                // A total row exists only from two digits on. It sits in s[n+1] and has a trailing
                // blank only when n is at least 3, and every row after it up to s[6] is empty.
                if (n >= 2) {
                    const QString total = e.s[n + 1];
                    QCOMPARE(total, QString::number(qint64(a) * b) + (n >= 3 ? QStringLiteral(" ") : QString()));
                    for (int i = n + 2; i <= 6; ++i)
                        QCOMPARE(e.s[i], QString());
                }
            }
    }

    // Quotient and remainder give the dividend back, with signs too.
    void divisionGivesTheDividendBack()
    {
        // All 169 ordered pairs, including zero and negative divisors, through bol directly.
        const int samples[] = {-9999, -470, -47, -5, -1, 0, 1, 3, 5, 47, 470, 9999, 99999};
        for (int a : samples)
            for (int b : samples) {
                const Operator r = bol(QString::number(a), QString::number(b));
                // A zero divisor is checked only for its message.
                if (b == 0) {
                    QCOMPARE(r.error, divisionByZeroMessage());
                    continue;
                }
                const int q = r.display.quotient.toInt();
                // The remainder is read from the result row in the one-step layout and from S3 in
                // the long layout. Here the one-step layout is assumed whenever q <= 9, which
                // includes every negative quotient.
                const int rest = (q <= 9 ? r.display.result : r.display.s[3]).toInt();
                // Truncating division: q * b + rest gives back a, the remainder is smaller than
                // the divisor in size and has the dividend's sign. For -47 / 5, q = -9 and rest =
                // -2.
                QCOMPARE(q * b + rest, a);
                QVERIFY(qAbs(rest) < qAbs(b));
                QVERIFY(rest == 0 || (rest < 0) == (a < 0));
                // In the one-step layout the second row is the amount subtracted, for example 45
                // for 47 / 5.
                if (q <= 9)
                    QCOMPARE(r.display.number2, QString::number(q * b));
            }
    }

    void longTextsAreRefused()
    {
        // A six-character number is refused by add itself with a ConversionError, not only by the
        // field's length limit.
        QVERIFY_THROWS_EXCEPTION(ConversionError, add(QStringLiteral("123456"), QStringLiteral("1")));
    }

    void menuButtonShowsTheWindow()
    {
        // Builds every window of the program; the calculator stays hidden until the main window's
        // button is clicked.
        WindowSet windows;
        windows.createAll();
        auto *button = windows.find(QStringLiteral("TFormSorulikAna"))->findChild<QPushButton *>(QStringLiteral("ButtonHesapMakinesi"));
        QVERIFY(button->isEnabled());
        auto *w = windows.find(kWindow);
        QVERIFY(!w->isVisible());
        button->click();
        QVERIFY(w->isVisible());
        // Created with its buttons off and an empty display.
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("ButtonCarp"))->isEnabled());
        compareDisplays(fromWindow(*w), expected({}));
    }

    void driverReadsTheWrittenMethod_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("display");
        QTest::addColumn<QStringList>("dialogs");
        // Each step is either "Control=text", typed into a field, or a bare button name to click.
        // display is the final window state, and dialogs lists each dialog shown as "kind:text",
        // in order.
        QTest::newRow("99999 x 99999")
            << QStringList{"EditSayi1=99999", "EditSayi2=99999", "ButtonCarp"}
            << QStringList{"LabelSayi1=99999", "LabelSayi2=99999", "Labelisaret=x", "Shape1",
                           "LabelSonuc=899991", "LabelS2=899991  ", "LabelS3=899991    ", "LabelS4=899991      ",
                           "LabelS5=899991        ", "Labelis5=+", "Shape5", "LabelS6=9999800001 "}
            << QStringList{};
        QTest::newRow("470 / 5")
            << QStringList{"EditSayi1=470", "EditSayi2=5", "ButtonBol"}
            << QStringList{"LabelSayi1=470", "LabelBolen=5", "LabelBolum=94", "LabelSayi2=...", "LabelSonuc=...",
                           "LabelS2=...", "Labelis2=-", "Shape2", "LabelS3=0", "Shape7", "Shape8"}
            << QStringList{};
        // After a worked subtraction, dividing by zero clears it and shows only the dividend and
        // divisor.
        QTest::newRow("divide by zero after a subtraction")
            << QStringList{"EditSayi1=12", "EditSayi2=3", "ButtonCikar", "EditSayi2=0", "ButtonBol"}
            << QStringList{"LabelSayi1=12", "LabelBolen=0"} << QStringList{"error:" + divisionByZeroMessage()};
        QTest::newRow("a lone minus")
            << QStringList{"EditSayi1=-", "EditSayi2=3", "ButtonTopla"} << QStringList{}
            << QStringList{"error:\"-\" geçerli bir tam sayı değil."};
    }
    void driverReadsTheWrittenMethod()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, display);
        QFETCH(QStringList, dialogs);
        // The driver opens the calculator through the main window's button first, then replays the
        // steps against kWindow and finally dumps that window.
        QStringList args{QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                         QStringLiteral("click:TFormSorulikAna.ButtonHesapMakinesi")};
        for (const QString &s : steps)
            args << (s.contains(QLatin1Char('=')) ? QStringLiteral("type:%1.%2") : QStringLiteral("click:%1.%2")).arg(kWindow, s);
        args << QStringLiteral("dump-window:%1").arg(kWindow);
        const ScriptRun run = runDriver(args);
        QCOMPARE(run.exitCode, 0);
        QStringList said;
        // Each dialog line of the driver's output becomes "kind:text" to match the data column, in
        // the order printed.
        for (const QJsonObject &d : run.linesWith(QStringLiteral("dialog")))
            said << d.value(QStringLiteral("dialog")).toString() + QLatin1Char(':') + d.value(QStringLiteral("text")).toString();
        QCOMPARE(said, dialogs);
        // Only the last window dump is compared: the state after all steps.
        compareDisplays(fromDump(run.linesWith(QStringLiteral("window")).last()), expected(display));
    }

    void driverCannotPressWithAnEmptyField()
    {
        // Only the first field is typed, so the addition button stays disabled. The driver must
        // stop with exit code 2 and name the disabled button.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("type:%1.EditSayi1=4").arg(kWindow),
                                         QStringLiteral("click:%1.ButtonTopla").arg(kWindow)});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains(QStringLiteral("ButtonTopla is disabled")));
    }
};

QTEST_MAIN(TestHesapMakinesi)
#include "tst_hesapmakinesi.moc"
