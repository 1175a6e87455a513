/*
 * Drives the game window through its named child controls and checks its layout, fonts, list
 * contents, and how questions, answers, the clock and the score move through a game. The Game
 * helper builds the window, fills the four lists, clicks the start button, feeds answers and steps
 * the timer by emitting its timeout directly. Before each test, init stops platform timers and
 * reseeds the random source, so every test starts from the same question table. Expected answers
 * are read from the window's own question table at the current question number, so tests can
 * answer correctly without computing anything themselves. Dialogs go to a scripted log, and tests
 * inspect it for the end-of-game notice.
 */
#include "app/windowset.h"
#include "core/brand.h"
#include "core/platform.h"
#include "core/random.h"
#include "windowtest.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace bilyaris;

namespace {

// The window under test with its controls found by their names.
struct Game
{
    // Each Game owns its own window, so a test that builds a Game starts from a freshly created
    // form with no earlier game state.
    TBilyaris w;
    Game()
    {
        // Tests look controls up by object name right after construction, so FormCreate runs here
        // rather than being left to each test.
        w.FormCreate();
    }
    QString text(const char *name) const
    {
        auto *c = w.findChild<QWidget *>(QString::fromLatin1(name));
        // A missing control yields a marker text naming it instead of a null dereference, so a
        // renamed control makes QCOMPARE fail with a readable value rather than crash the run.
        return c ? SorulikWindow::controlText(c) : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    // The lookups below return null when no child has that name and type; callers dereference the
    // result unchecked, so these names must match the form exactly.
    QWidget *control(const char *name) const { return w.findChild<QWidget *>(QString::fromLatin1(name)); }
    QComboBox *list(const char *name) const { return w.findChild<QComboBox *>(QString::fromLatin1(name)); }
    QLineEdit *edit() const { return w.findChild<QLineEdit *>(QStringLiteral("EditSonuc")); }
    QPushButton *ok() const { return w.findChild<QPushButton *>(QStringLiteral("ButtonTamam")); }
    QPushButton *prepare() const { return w.findChild<QPushButton *>(QStringLiteral("ButtonHazirla")); }
    // Rows are picked by kFirst, kSecond or kAnswer and columns by question number counted from 1,
    // as the opening tests read column 1 for the first question.
    const QuestionTable &table() const { return *w.questionTable(); }
    // Reads the answer column for the question now shown, using SoruNo as the column; after two
    // answers SoruNo is 3, so this returns the third question's answer.
    QString answer() const { return table()(kAnswer, w.counters().SoruNo); }

    // The operation is chosen first because choosing it refills the kind list and clears its
    // selection (see cascade), so picking the kind earlier would be lost. A failing QVERIFY here
    // returns only from this helper, not from the calling test.
    void start(const QString &operation, const QString &kindName, const QString &difficulty = QStringLiteral("Kolay"),
               const QString &questionCount = QStringLiteral("10 Soru"))
    {
        choose(list("ComboBox1"), operation);
        choose(list("ComboBox2"), kindName);
        choose(list("ComboBox4"), difficulty);
        choose(list("ComboBox3"), questionCount);
        QVERIFY(prepare()->isEnabled());
        prepare()->click();
    }
    // Requires the OK button to be enabled, so trying to answer after a game has ended fails here.
    // Setting the text and then clicking stands in for typing and pressing the button.
    void give(const QString &t)
    {
        QVERIFY(ok()->isEnabled());
        edit()->setText(t);
        ok()->click();
    }
    // Emits the timer's timeout signal n times with a direct connection, so the slot runs
    // synchronously without an event loop or real seconds passing, and this works even while the
    // timer is inactive.
    void tick(int n = 1)
    {
        auto *timer = w.findChild<QTimer *>(QStringLiteral("Timer1"));
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
};

} // namespace

// Every test function builds its own Game; init runs before each one, so timers are off and the
// seed is the same at the start of every test.
class TestBilyarisWindow : public QObject
{
    Q_OBJECT
    ScriptedDialogs *m_dialogs = nullptr;

private slots:
    void init()
    {
        // The scripted dialogs are kept so tests can compare the exact notices a game shows, such
        // as the final score message.
        m_dialogs = installTestPlatform(std::nullopt).dialogs;
        // With timers off, the clock moves only when a test calls tick; the timer test switches
        // this on briefly to check activation.
        platform().setTimersRun(false);
        // A fixed seed makes the generated question tables repeat between runs; scores stay
        // predictable because answers are taken from the table itself.
        randomSource().seed(1300000001u);
    }

    // Each row gives an object name, its exact geometry in window coordinates, the text read
    // through SorulikWindow::controlText, and its enabled and visible state just after creation.
    // The start button and the answer controls start disabled, and the three shapes start hidden.
    void controlsAtCreation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");

        QTest::newRow("site panel") << "Panel1" << QRect(8, 8, 233, 25) << siteName() << true << true;
        QTest::newRow("operation list") << "ComboBox1" << QRect(48, 40, 193, 21) << "" << true << true;
        QTest::newRow("kind list") << "ComboBox2" << QRect(48, 64, 193, 21) << "" << true << true;
        QTest::newRow("count list") << "ComboBox3" << QRect(48, 88, 89, 21) << "10 Soru" << true << true;
        QTest::newRow("difficulty list") << "ComboBox4" << QRect(152, 88, 89, 21) << "Kolay" << true << true;
        QTest::newRow("start") << "ButtonHazirla" << QRect(56, 116, 153, 25) << "Yeni Oyun Başlat" << false << true;
        QTest::newRow("question frame") << "Bevel1" << QRect(8, 150, 129, 83) << "" << true << true;
        QTest::newRow("first operand") << "LabelUst" << QRect(33, 158, 55, 18) << "" << true << true;
        QTest::newRow("second operand") << "LabelOrta" << QRect(33, 178, 55, 18) << "" << true << true;
        QTest::newRow("sign") << "Labelis" << QRect(20, 176, 13, 18) << "" << true << true;
        QTest::newRow("rule") << "Shape1" << QRect(24, 196, 73, 3) << "" << true << false;
        QTest::newRow("answer place") << "LabelAlt" << QRect(33, 200, 55, 18) << "" << true << true;
        QTest::newRow("division rule") << "Shape2" << QRect(92, 158, 3, 42) << "" << true << false;
        QTest::newRow("divisor rule") << "Shape3" << QRect(92, 176, 35, 3) << "" << true << false;
        QTest::newRow("divisor") << "LabelBolen" << QRect(98, 158, 33, 18) << "" << true << true;
        QTest::newRow("quotient place") << "LabelBolum" << QRect(98, 180, 33, 18) << "" << true << true;
        QTest::newRow("answer frame") << "Bevel4" << QRect(8, 246, 129, 75) << "" << true << true;
        QTest::newRow("answer field") << "EditSonuc" << QRect(56, 256, 70, 21) << "" << false << true;
        QTest::newRow("answer button") << "ButtonTamam" << QRect(16, 288, 110, 21) << "Tamam" << false << true;
        QTest::newRow("number box") << "Bevel3" << QRect(152, 152, 89, 25) << "" << true << true;
        QTest::newRow("time box") << "Bevel6" << QRect(152, 182, 89, 25) << "" << true << true;
        QTest::newRow("counts box") << "Bevel2" << QRect(152, 213, 89, 76) << "" << true << true;
        QTest::newRow("score box") << "Bevel5" << QRect(152, 294, 89, 25) << "" << true << true;
        QTest::newRow("bottom panel") << "Panel2" << QRect(8, 328, 233, 17) << "Yapım tarihi: 28/04/2009" << true << true;
    }
    // The window-level checks repeat for every row. isVisibleTo the window is used so visibility
    // can be judged without the window ever being shown.
    void controlsAtCreation()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        Game g;
        QCOMPARE(g.w.windowTitle(), QStringLiteral("Bilyaris"));
        QCOMPARE(g.w.size(), QSize(258, 369));
        QVERIFY(!(g.w.windowFlags() & Qt::WindowMaximizeButtonHint));
        auto *c = g.w.findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), geometry);
        QCOMPARE(SorulikWindow::controlText(c), text);
        QCOMPARE(c->isEnabled(), enabled);
        QCOMPARE(c->isVisibleTo(&g.w), visible);
    }

    // Captions sized to their text, and the right-aligned numbers ending at
    // their right edges.
    void captionsAndNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at"); // left,top; or right edge,top for numbers
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("operation") << "Label1" << QPoint(8, 48) << false << "İşlem :" << true;
        QTest::newRow("kind") << "Label2" << QPoint(8, 72) << false << "Özellik :" << true;
        QTest::newRow("count") << "Label4" << QPoint(8, 96) << false << "Sorular :" << true;
        QTest::newRow("answer") << "Label10" << QPoint(16, 256) << false << "Cevap:" << false;
        QTest::newRow("question number") << "LabelSoruNo" << QPoint(178, 155) << true << "0" << true;
        QTest::newRow("question word") << "Label9" << QPoint(178, 155) << false << ". Soru" << true;
        QTest::newRow("time") << "Label3" << QPoint(160, 184) << false << "Zaman:" << true;
        QTest::newRow("seconds") << "LabelZaman" << QPoint(228, 184) << true << "0" << true;
        QTest::newRow("correct") << "Label5" << QPoint(160, 216) << false << "Doğru:" << true;
        QTest::newRow("correct count") << "LabelDogru" << QPoint(228, 216) << true << "0" << true;
        QTest::newRow("wrong") << "Label6" << QPoint(160, 240) << false << "Yanlış:" << true;
        QTest::newRow("wrong count") << "LabelYanlis" << QPoint(228, 240) << true << "0" << true;
        QTest::newRow("empty") << "Label7" << QPoint(160, 264) << false << "Boş:" << true;
        QTest::newRow("empty count") << "LabelBos" << QPoint(228, 264) << true << "0" << true;
        QTest::newRow("score") << "Label8" << QPoint(160, 296) << false << "Puan:" << true;
        QTest::newRow("score count") << "LabelPuan" << QPoint(228, 296) << true << "0" << true;
    }
    void captionsAndNumbers()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(bool, rightAligned);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Game g;
        auto *l = g.w.findChild<QLabel *>(name);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->isEnabled(), enabled);
        QCOMPARE(l->y(), at.y());
        // For right-aligned numbers, geometry().right() is the last pixel column, so one is added
        // to get the edge: a label at x 200 with width 28 has right() 227 and edge 228.
        QCOMPARE(rightAligned ? l->geometry().right() + 1 : l->x(), at.x());
        // Comparing against the label's own font metrics keeps the check valid whichever font the
        // platform actually resolves, while still catching clipped text.
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(text));
    }

    // Family and pixel size are read from the requested QFont, so these checks hold even where the
    // named families are not installed.
    void fonts()
    {
        Game g;
        auto font = [&](const char *name) { return g.control(name)->font(); };
        auto colour = [&](const char *name) { return g.control(name)->palette().color(QPalette::WindowText); };
        QCOMPARE(g.w.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(g.w.font().pixelSize(), 11);
        for (const char *n : {"LabelUst", "LabelOrta", "Labelis", "LabelAlt", "LabelBolen", "LabelBolum"}) {
            QCOMPARE(font(n).family(), QStringLiteral("Verdana"));
            QCOMPARE(font(n).pixelSize(), 16);
            QVERIFY(font(n).bold());
            QCOMPARE(colour(n), QColor(Qt::blue));
        }
        for (const char *n : {"ButtonHazirla", "Label10", "ButtonTamam", "LabelSoruNo", "Label9", "Label3",
                              "LabelZaman", "Label5", "LabelDogru", "Label8", "LabelPuan"}) {
            QCOMPARE(font(n).family(), QStringLiteral("Comic Sans MS"));
            QCOMPARE(font(n).pixelSize(), 13);
            QVERIFY(font(n).bold());
        }
        QCOMPARE(font("EditSonuc").family(), QStringLiteral("Verdana"));
        QCOMPARE(font("EditSonuc").pixelSize(), 11);
        QVERIFY(font("EditSonuc").bold());
        // The clock colour is (0, 128, 0), which differs from Qt::green's (0, 255, 0).
        QCOMPARE(colour("LabelZaman"), QColor(0, 128, 0));
        QCOMPARE(colour("LabelPuan"), QColor(Qt::red));
        QCOMPARE(colour("Label8"), QColor(Qt::red));
        QCOMPARE(colour("LabelSoruNo"), QColor(Qt::black));
        // Operand labels align right and, as threeRowOpening checks, share right edge 87, so both
        // operands end in the same column above the rule.
        QVERIFY(qobject_cast<QLabel *>(g.control("LabelUst"))->alignment() & Qt::AlignRight);
        QVERIFY(qobject_cast<QLabel *>(g.control("LabelBolen"))->alignment() & Qt::AlignLeft);
    }

    // The operation list starts unselected (index -1) and the kind list empty until an operation
    // is chosen; no list is editable, so only listed values can be picked.
    void lists()
    {
        Game g;
        QCOMPARE(itemsOf(g.list("ComboBox1")), (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
        QCOMPARE(g.list("ComboBox1")->currentIndex(), -1);
        QVERIFY(itemsOf(g.list("ComboBox2")).isEmpty());
        QCOMPARE(itemsOf(g.list("ComboBox3")), (QStringList{"10 Soru", "20 Soru", "30 Soru", "40 Soru", "50 Soru"}));
        QCOMPARE(itemsOf(g.list("ComboBox4")), (QStringList{"Kolay", "Orta", "Zor"}));
        for (const char *n : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
            QVERIFY(!g.list(n)->isEditable());
    }

    // The timer runs only in the real application; the driver steps it.
    void timer()
    {
        {
            // The inner block destroys the first Game before timers are switched on, so the second
            // window is created under the other setting.
            Game g;
            auto *t = g.w.findChild<QTimer *>(QStringLiteral("Timer1"));
            QVERIFY(t);
            QCOMPARE(t->interval(), 1000);
            QVERIFY(!t->isActive());
        }
        platform().setTimersRun(true);
        Game g;
        QVERIFY(g.w.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        // Switched back here as well, although init also turns timers off before the next test.
        platform().setTimersRun(false);
    }

    // Choosing an operation refills the kind list (six kinds for multiplication) with no
    // selection, so starting stays disabled until a kind is picked; changing the operation again
    // disables it even though a kind had been chosen before.
    void cascade()
    {
        Game g;
        choose(g.list("ComboBox1"), QStringLiteral("Çarpma"));
        QCOMPARE(itemsOf(g.list("ComboBox2")).size(), 6);
        QCOMPARE(g.list("ComboBox2")->currentIndex(), -1);
        QVERIFY(!g.prepare()->isEnabled());
        choose(g.list("ComboBox2"), QStringLiteral("Çarpım tablosu"));
        QVERIFY(g.prepare()->isEnabled());
        choose(g.list("ComboBox1"), QStringLiteral("Bölme"));
        QCOMPARE(itemsOf(g.list("ComboBox2")),
                 (QStringList{"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}));
        QVERIFY(!g.prepare()->isEnabled());
    }

    // Rows for the operations that use the stacked layout: first operand above the second, the
    // sign on the left and "?" under the rule, with the division labels left empty.
    void threeRowOpening_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("sign");
        QTest::newRow("addition") << "Toplama" << "Eldeli sayılarla karışık" << "+";
        QTest::newRow("subtraction") << "Çıkarma" << "Onluk bozarak çıkarma" << "-";
        QTest::newRow("multiplication") << "Çarpma" << "Çok basamaklı sayılarla eldeli" << "x";
    }
    void threeRowOpening()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kindName);
        QFETCH(QString, sign);
        Game g;
        g.w.showWindow();
        // Hard difficulty is used so the widest operands of each kind are generated, which the
        // width checks at the end of this test rely on.
        g.start(operation, kindName, QStringLiteral("Zor"));
        QCOMPARE(g.text("LabelUst"), g.table()(kFirst, 1));
        QCOMPARE(g.text("LabelOrta"), g.table()(kSecond, 1));
        QCOMPARE(g.text("LabelAlt"), QStringLiteral("?"));
        QCOMPARE(g.text("Labelis"), sign);
        QCOMPARE(g.text("LabelBolen"), QString());
        QCOMPARE(g.text("LabelBolum"), QString());
        QVERIFY(g.control("Shape1")->isVisibleTo(&g.w));
        QVERIFY(!g.control("Shape2")->isVisibleTo(&g.w));
        QVERIFY(!g.control("Shape3")->isVisibleTo(&g.w));
        for (const char *n : {"LabelDogru", "LabelYanlis", "LabelBos", "LabelPuan"})
            QCOMPARE(g.text(n), QStringLiteral("0"));
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("1"));
        QVERIFY(g.ok()->isEnabled());
        QVERIFY(g.edit()->isEnabled());
        QVERIFY(g.control("Label10")->isEnabled());
        QCOMPARE(g.w.focusWidget(), g.edit());
        // Checks answers for all 50 columns, the largest count the list offers, even though only
        // ten questions are asked here.
        for (int s = 1; s <= 50; ++s)
            QVERIFY(!g.table()(kAnswer, s).isEmpty());
        // Every operand is shown whole: its label is as wide as its text.
        for (const char *n : {"LabelUst", "LabelOrta"}) {
            auto *l = qobject_cast<QLabel *>(g.control(n));
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
            // 87 is the operand column's last pixel: x 33 plus width 55 minus one, matching the
            // creation geometry QRect(33, 158, 55, 18).
            QCOMPARE(l->geometry().right(), 87);
        }
    }

    // Division switches to the long-division layout: dividend in LabelUst, divisor to its right,
    // "?" for the quotient under it, all three rules shown, and the sign label set to "-".
    void divisionOpening()
    {
        Game g;
        g.start(QStringLiteral("Bölme"), QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"), QStringLiteral("Zor"));
        QCOMPARE(g.text("LabelUst"), g.table()(kFirst, 1));
        QCOMPARE(g.text("LabelBolen"), g.table()(kSecond, 1));
        QCOMPARE(g.text("LabelBolum"), QStringLiteral("?"));
        QCOMPARE(g.text("LabelAlt"), QString());
        QCOMPARE(g.text("LabelOrta"), QString());
        QCOMPARE(g.text("Labelis"), QStringLiteral("-"));
        for (const char *n : {"Shape1", "Shape2", "Shape3"})
            QVERIFY(g.control(n)->isVisibleTo(&g.w));
        // The whole quotient is the answer.
        QCOMPARE(g.answer(), QString::number(g.table()(kFirst, 1).toInt() / g.table()(kSecond, 1).toInt()));
        g.give(g.answer());
        // No tick has happened yet, so a correct answer is worth the full 11 points (see
        // pointsThroughTheWindow).
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("11"));
        QCOMPARE(g.text("LabelUst"), g.table()(kFirst, 2));
        QCOMPARE(g.text("LabelBolen"), g.table()(kSecond, 2));
        QCOMPARE(g.text("LabelBolum"), QStringLiteral("?"));
    }

    // Points by the clock: 11 before the first tick, 10 right after it, 1
    // once the reserve has stopped; time never ends a question.
    void pointsThroughTheWindow()
    {
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Tek Basamaklı Sayılarla"));
        g.give(g.answer());
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("11"));
        // One tick puts 60 on the clock, and the next correct answer earns 10 instead of 11, so
        // the total goes from 11 to 21.
        g.tick();
        QCOMPARE(g.text("LabelZaman"), QStringLiteral("60"));
        g.give(g.answer());
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("21"));
        // Eighty ticks run the clock down to 0, where it stays, while the question number stays at
        // 3: the question is still open.
        g.tick(80);
        QCOMPARE(g.text("LabelZaman"), QStringLiteral("0"));
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("3"));
        QVERIFY(g.ok()->isEnabled());
        g.give(g.answer());
        // Once the reserve has stopped, a correct answer is worth 1: 21 + 1 = 22.
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("22"));
        QCOMPARE(g.text("LabelDogru"), QStringLiteral("3"));
    }

    // The widest numbers a game can show stay clear of their captions, and
    // no caption runs under the control to its right.
    void nothingOverlaps_data()
    {
        QTest::addColumn<bool>("correct");
        // With all answers correct: 49 answers at 11 points, then one tick, then the last answer
        // at 10, giving 49 × 11 + 10 = 549.
        QTest::newRow("fifty correct, one after a tick: 549") << true;
        // Each wrong answer costs 3 points (see wrongTexts), so fifty of them give 50 × -3 = -150.
        QTest::newRow("fifty wrong: -150") << false;
    }
    void nothingOverlaps()
    {
        QFETCH(bool, correct);
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Tek Basamaklı Sayılarla"), QStringLiteral("Kolay"),
                QStringLiteral("50 Soru"));
        // Forty-nine answers bring question 50 on screen, so the question number has two digits
        // when the layout is checked.
        for (int i = 0; i < 49; ++i)
            g.give(correct ? g.answer() : QStringLiteral("x"));
        g.tick();
        auto box = [&](const char *n) { return g.control(n)->geometry(); };
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("50"));
        // The right-aligned number must end before the ". Soru" caption even at two digits, and
        // must start inside its box.
        QVERIFY(box("LabelSoruNo").right() < box("Label9").left());
        QVERIFY(box("LabelSoruNo").left() > box("Bevel3").left());
        QVERIFY(box("Label3").right() < box("LabelZaman").left());
        QVERIFY(box("Label5").right() < box("LabelDogru").left());
        QVERIFY(box("Label6").right() < box("LabelYanlis").left());
        g.give(correct ? g.answer() : QStringLiteral("x"));
        QCOMPARE(g.text("LabelPuan"), correct ? QStringLiteral("549") : QStringLiteral("-150"));
        QVERIFY(box("Label8").right() < box("LabelPuan").left());
        for (const char *n : {"Label9", "LabelPuan", "LabelDogru"})
            QVERIFY(box(n).right() < box("Bevel5").right());
        QVERIFY(box("Label1").right() < box("ComboBox1").left());
        QVERIFY(box("Label2").right() < box("ComboBox2").left());
        QVERIFY(box("Label4").right() < box("ComboBox3").left());
        QVERIFY(box("Label10").right() < box("EditSonuc").left());
        for (const char *n : {"Label2", "Label4", "Label10"}) {
            auto *l = qobject_cast<QLabel *>(g.control(n));
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        }
    }

    // Ticks with no game running leave the clock at 0, so the timer slot must not count down
    // before a game has started.
    void ticksBeforeAnyGameShowZero()
    {
        Game g;
        g.tick(3);
        QCOMPARE(g.text("LabelZaman"), QStringLiteral("0"));
    }

    void tenWrongAnswersEndBelowZero()
    {
        Game g;
        g.w.showWindow();
        // Showing the window lets the final focus check report a real focus widget.
        g.start(QStringLiteral("Çıkarma"), QStringLiteral("20'den küçük sayılar ile"));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(g.text("LabelSoruNo"), QString::number(i + 1));
            // A leading "0" makes each answer wrong, because answers are compared as text (see
            // wrongTexts); ten of them give 10 × -3 = -30.
            g.give(QStringLiteral("0") + g.answer());
        }
        QCOMPARE(m_dialogs->log, QStringList{QStringLiteral("notice:Oyun bitti. Toplam -30 puan aldınız.")});
        QCOMPARE(g.text("LabelYanlis"), QStringLiteral("10"));
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("-30"));
        // The end of a game.
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("10"));
        for (const char *n : {"LabelUst", "LabelOrta", "LabelAlt", "Labelis", "LabelBolen", "LabelBolum"})
            QCOMPARE(g.text(n), QString());
        QVERIFY(!g.ok()->isEnabled());
        // At the end of a game only the OK button is disabled; the field stays enabled and focused
        // but empty, and the clock and rules are hidden.
        QVERIFY(g.edit()->isEnabled());
        QCOMPARE(g.edit()->text(), QString());
        for (const char *n : {"Shape1", "Shape2", "Shape3", "LabelZaman"})
            QVERIFY(!g.control(n)->isVisibleTo(&g.w));
        QVERIFY(!g.control("Label10")->isEnabled());
        QCOMPARE(g.w.focusWidget(), g.edit());
        // Enter in the still enabled field answers nothing more.
        QTest::keyClick(g.edit(), Qt::Key_Return);
        QCOMPARE(m_dialogs->log.size(), 1);
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("10"));
        // A new game shows the clock again.
        g.prepare()->click();
        QVERIFY(g.control("LabelZaman")->isVisibleTo(&g.w));
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("0"));
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("1"));
    }

    // Each row wraps a correct answer in extra characters; the result counts as wrong even though
    // it is numerically equal.
    void wrongTexts_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("leading zero") << "0" << "";
        QTest::newRow("leading blank") << " " << "";
        QTest::newRow("plus sign") << "+" << "";
        QTest::newRow("trailing blank") << "" << " ";
    }
    void wrongTexts()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        Game g;
        g.start(QStringLiteral("Çarpma"), QStringLiteral("Çarpım tablosu"));
        g.give(prefix + g.answer() + suffix);
        QCOMPARE(g.text("LabelYanlis"), QStringLiteral("1"));
        QCOMPARE(g.text("LabelDogru"), QStringLiteral("0"));
        // One wrong answer out of one gives -3 points, with nothing added to the correct count.
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("-3"));
    }

    // An empty answer is counted in the empty box and leaves the score unchanged: 11 for the first
    // answer plus 9 × 0 = 11. The tenth answer ends the game and shows the notice.
    void emptyAnswers()
    {
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Eldeli Toplama (Basit)"));
        g.give(g.answer());
        for (int i = 0; i < 9; ++i)
            g.give(QString());
        QCOMPARE(g.text("LabelBos"), QStringLiteral("9"));
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("11"));
        QCOMPARE(m_dialogs->log, QStringList{QStringLiteral("notice:Oyun bitti. Toplam 11 puan aldınız.")});
    }

    // The count is read at every answer: lowering it below the question
    // number ends the game at the next answer, showing the chosen count.
    void loweringTheCountEndsTheGame()
    {
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Tek Basamaklı Sayılarla"), QStringLiteral("Orta"),
                QStringLiteral("30 Soru"));
        // Fourteen correct answers reach question 15, which is past the count of 10 chosen next.
        for (int i = 0; i < 14; ++i)
            g.give(g.answer());
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("15"));
        choose(g.list("ComboBox3"), QStringLiteral("10 Soru"));
        // Lowering the count does not end the game by itself; the check happens only when the next
        // answer is given.
        QVERIFY(m_dialogs->log.isEmpty());
        g.give(g.answer());
        // The game ends showing the chosen count of 10 rather than 15, while all 15 correct
        // answers count: 15 × 11 = 165.
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("10"));
        QCOMPARE(g.text("LabelDogru"), QStringLiteral("15"));
        QCOMPARE(m_dialogs->log, QStringList{QStringLiteral("notice:Oyun bitti. Toplam 165 puan aldınız.")});
        QVERIFY(!g.ok()->isEnabled());
    }

    void raisingTheCountMovesTheEnd()
    {
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Tek Basamaklı Sayılarla"));
        for (int i = 0; i < 9; ++i)
            g.give(g.answer());
        // After nine answers the count is raised to 20, so the tenth answer no longer ends the
        // game and question 11 follows.
        choose(g.list("ComboBox3"), QStringLiteral("20 Soru"));
        g.give(g.answer());
        QVERIFY(m_dialogs->log.isEmpty());
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("11"));
    }

    // The game goes on when the operation changes; the next question takes
    // the form of the operation now chosen, and only that form's labels change.
    void operationChangedDuringAGame()
    {
        Game g;
        g.start(QStringLiteral("Toplama"), QStringLiteral("Eldeli sayılarla karışık"));
        // Kept so the test can show that the stacked layout's second operand keeps the previous
        // question's text, because the division layout never writes it.
        const QString medium1 = g.text("LabelOrta");
        choose(g.list("ComboBox1"), QStringLiteral("Bölme"));
        // Changing the operation clears the kind selection and disables starting, but the running
        // game keeps its enabled OK button.
        QVERIFY(!g.prepare()->isEnabled());
        QCOMPARE(g.list("ComboBox2")->currentIndex(), -1);
        QVERIFY(g.ok()->isEnabled());
        g.give(g.answer());
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("11"));
        QCOMPARE(g.text("LabelUst"), g.table()(kFirst, 2));
        QCOMPARE(g.text("LabelBolen"), g.table()(kSecond, 2));
        QCOMPARE(g.text("LabelBolum"), QStringLiteral("?"));
        QCOMPARE(g.text("LabelOrta"), medium1);
        QCOMPARE(g.text("LabelAlt"), QStringLiteral("?"));
        // The sign label is not rewritten by the division layout either, so it still shows "+".
        QCOMPARE(g.text("Labelis"), QStringLiteral("+"));
        // The expected answer is still the sum.
        QCOMPARE(g.answer(), QString::number(g.table()(kFirst, 2).toInt() + g.table()(kSecond, 2).toInt()));
    }

    // Enter in the answer field answers; the focus comes back after "Tamam".
    void keyboardAlone()
    {
        Game g;
        g.w.showWindow();
        // Keyboard focus and default-button behaviour need a window that is really exposed and
        // active.
        QVERIFY(QTest::qWaitForWindowExposed(&g.w));
        g.w.activateWindow();
        g.start(QStringLiteral("Çarpma"), QStringLiteral("Tek Basamaklı Sayılarla"));
        QCOMPARE(g.w.focusWidget(), g.edit());
        // QTRY_VERIFY keeps processing events until the check passes or times out.
        QTRY_VERIFY(g.ok()->isDefault());
        QTest::keyClicks(g.edit(), g.answer());
        QTest::keyClick(g.edit(), Qt::Key_Return);
        QCOMPARE(g.text("LabelDogru"), QStringLiteral("1"));
        QCOMPARE(g.edit()->text(), QString());
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("2"));
        // The keypad Enter key answers too; with the field empty after the previous answer, the
        // answer counts as empty.
        QTest::keyClick(g.edit(), Qt::Key_Enter);
        QCOMPARE(g.text("LabelBos"), QStringLiteral("1"));
        // A mouse press on "Tamam" takes the focus; the answer gives it back.
        g.ok()->setFocus();
        QTest::mouseClick(g.ok(), Qt::LeftButton);
        QCOMPARE(g.text("LabelBos"), QStringLiteral("2"));
        QCOMPARE(g.w.focusWidget(), g.edit());
    }

    void gameSurvivesHidingAndShowing()
    {
        Game g;
        g.w.showWindow();
        // One correct answer (11) and one wrong answer (-3) leave 8 points and question 3 open
        // before the window is hidden.
        g.start(QStringLiteral("Çıkarma"), QStringLiteral("Onluk bozmadan çıkarma"), QStringLiteral("Zor"));
        g.give(g.answer());
        g.give(QStringLiteral("x"));
        g.w.close();
        QVERIFY(!g.w.isVisible());
        // Closing hides the window without resetting the game; showing it again resumes at the
        // same question with the same table.
        g.w.showWindow();
        QCOMPARE(g.text("LabelSoruNo"), QStringLiteral("3"));
        QCOMPARE(g.text("LabelPuan"), QStringLiteral("8"));
        QCOMPARE(g.text("LabelUst"), g.table()(kFirst, 3));
        QVERIFY(g.ok()->isEnabled());
    }

    // Builds every window of the application, so the menu button in the main window can be clicked
    // to show the game window. The creation order of the window set is checked as well.
    void menuButtonShowsTheGame()
    {
        WindowSet windows;
        windows.createAll();
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        auto *button = main->findChild<QPushButton *>(QStringLiteral("ButtonBilyaris"));
        QVERIFY(button->isEnabled());
        button->click();
        auto *game = windows.find(QStringLiteral("TBilyaris"));
        QVERIFY(game && game->isVisible());
        // Created after the decimal window and before the release notes.
        QStringList order;
        for (const auto &w : windows.windows())
            order << w->objectName();
        const int at = order.indexOf(QStringLiteral("TBilyaris"));
        QVERIFY(at > order.indexOf(QStringLiteral("TFormSorulikOndalik")));
        QVERIFY(at < order.indexOf(QStringLiteral("TFormYenilik")));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output for it is included
// after it.
QTEST_MAIN(TestBilyarisWindow)
#include "tst_bilyaris_window.moc"
