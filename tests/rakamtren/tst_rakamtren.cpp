/*
 * Checks the counting window, whose counter shows Edit1's start plus Edit2's step times a step
 * count. Say and Dur start and stop automatic counting, İleri and Geri move the count by one,
 * Sıfırla clears it, and each Timer1 tick adds one while counting. init() turns platform timers
 * off so that ticks come only from emitting the timer's timeout by hand; tests that check whether
 * the timer runs turn them back on. Dialogs are read from m_dialogs->log as "kind:text" lines.
 * Further tests cover the initial layout, speed intervals, the 32-bit limits, digit sizing,
 * full-screen mode, the menu entry and driver runs.
 */
#include "app/windowset.h"
#include "core/platform.h"
#include "windowtest.h"
#include "tools/rakamtren/sayac.h"
#include "tools/rakamtren/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <limits>

using namespace rakamtren;

namespace {

const QString kTitle = QStringLiteral("Sayılar");

// The limit notices are expected in the dialog log with the "notice:" prefix, as the log records
// them.
QString tooLargeMessage()
{
    return QStringLiteral("notice:") + limitMessage(CountStep::TooLarge);
}

QString tooSmallMessage()
{
    return QStringLiteral("notice:") + limitMessage(CountStep::TooSmall);
}

} // namespace

// The counting display driven as a teacher would: typing into the fields,
// choosing a speed, pressing the buttons; `Timer1` is fired by hand.
class TestRakamtren : public WindowFixture<TFormRakamtren>
{
    Q_OBJECT
private:
    // Buttons are looked up by object name on every call, so a missing name gives a null pointer.
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Panel1's text is the number on display; it is empty until something draws it.
    QString shown() const { return m_window->findChild<QLabel *>(QStringLiteral("Panel1"))->text(); }

    // One step of a scenario: "Edit1=…", "Edit2=…", "Hız=…", "tick", or a
    // button caption. Returns what the display shows afterwards.
    QString act(const QString &step)
    {
        // mid(6) drops only the "Edit1=" prefix and keeps blanks, so " 12 " reaches the field as
        // typed.
        if (step.startsWith(QLatin1String("Edit1=")))
            m_window->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(step.mid(6));
        else if (step.startsWith(QLatin1String("Edit2=")))
            m_window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(step.mid(6));
        else if (step.startsWith(QStringLiteral("Hız="))) {
            // The speed is picked by item text after the four-character "Hız=" prefix; findText
            // gives -1 for text not in the list.
            auto *list = m_window->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
            list->setCurrentIndex(list->findText(step.mid(4)));
        } else if (step == QLatin1String("tick"))
            QMetaObject::invokeMethod(m_window->timer(), "timeout", Qt::DirectConnection);
        else {
            // Maps each button caption used in scenarios to its object name; captions are decoded
            // as UTF-8 because of the Turkish letters.
            const char *names[][2] = {{"Say", "ButtonBaslat"}, {"Dur", "ButtonBitir"}, {"İleri", "ButtonIleri"},
                                      {"Geri", "ButtonGeri"},  {"Sıfırla", "ButtonSifirla"}};
            QPushButton *b = nullptr;
            for (const auto &n : names)
                if (step == QString::fromUtf8(n[0]))
                    b = button(n[1]);
            // An unknown step aborts the whole test program rather than failing a single row.
            if (!b)
                qFatal("unknown step %s", qPrintable(step));
            b->click();
        }
        return shown();
    }

    // Runs the steps, recording the display after each press or tick.
    QStringList run(const QStringList &steps)
    {
        QStringList trace;
        for (const QString &s : steps) {
            const QString d = act(s);
            // Field and speed changes add nothing to the trace. For example, {"Edit1=0",
            // "Edit2=1", "İleri"} gives the single entry "1".
            if (!s.contains(QLatin1Char('=')))
                trace << d;
        }
        return trace;
    }

private slots:
    // Timers are stopped before the window is created, so its timer can never start on its own
    // during a test.
    void init()
    {
        platform().setTimersRun(false);
        setUpWindow(std::nullopt);
    }

    void cleanup()
    {
        // The window is destroyed before timers are turned back on, so a test that enabled them
        // leaves nothing running.
        m_window.reset();
        platform().setTimersRun(true);
    }

    void windowAsCreated()
    {
        QCOMPARE(m_window->windowTitle(), kTitle);
        QCOMPARE(m_window->size(), QSize(439, 189));
        auto *panel = m_window->findChild<QLabel *>(QStringLiteral("Panel1"));
        QCOMPARE(panel->geometry(), QRect(20, 40, 400, 89));
        QCOMPARE(panel->text(), QString());
        QCOMPARE(QFontInfo(panel->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(panel->font().pixelSize(), 107);
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("0"));
        QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("1"));
        auto *list = m_window->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // Speeds run from 10 down to 1, and 7 is selected at creation.
        QCOMPARE(items, (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        QCOMPARE(list->currentText(), QStringLiteral("7"));
        QCOMPARE(button("ButtonBaslat")->geometry(), QRect(150, 150, 40, 20));
        QCOMPARE(button("ButtonIleri")->text(), QStringLiteral("İleri"));
        QCOMPARE(button("ButtonSifirla")->geometry(), QRect(352, 142, 60, 18));
        QCOMPARE(button("ButtonHakkinda")->geometry(), QRect(352, 160, 60, 15));
        QVERIFY(!m_window->timer()->isActive());
        // A new window's timer is idle with a 100 ms interval.
        QCOMPARE(m_window->timer()->interval(), 100);
    }

    // Each row gives the steps, the display after each press or tick, the final step count and
    // whether counting is still on.
    void counting_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<bool>("counting");

        // Display is start + step × count: three forward and one back leave count 2, so 0 + 1 × 2
        // = 2.
        QTest::newRow("forward three and back one")
            << QStringList{"Edit1=0", "Edit2=1", "İleri", "İleri", "İleri", "Geri"}
            << QStringList{"1", "2", "3", "2"} << 2 << false;
        QTest::newRow("back from a fresh start")
            << QStringList{"Edit1=100", "Edit2=10", "Geri"} << QStringList{"90"} << -1 << false;
        QTest::newRow("below the start value")
            << QStringList{"Edit1=5", "Edit2=2", "Geri", "Geri", "Geri", "Geri"}
            << QStringList{"3", "1", "-1", "-3"} << -4 << false;
        // Say itself draws nothing, hence the empty entry; each tick then adds one step: 7 + 3 × 1
        // = 10.
        QTest::newRow("ticks count on")
            << QStringList{"Edit1=7", "Edit2=3", "Say", "tick", "tick", "tick"}
            << QStringList{"", "10", "13", "16"} << 3 << true;
        // Sıfırla zeroes the count and shows "0", not the start; counting goes on, so the next
        // tick gives 100 + 10 × 1 = 110.
        QTest::newRow("reset while counting goes on from step 0")
            << QStringList{"Edit1=100", "Edit2=10", "Say", "tick", "tick", "Sıfırla", "tick"}
            << QStringList{"", "110", "120", "0", "110"} << 1 << true;
        QTest::newRow("reset while stopped stays stopped")
            << QStringList{"Edit1=100", "Edit2=10", "İleri", "Sıfırla", "tick"}
            << QStringList{"110", "0", "0"} << 0 << false;
        QTest::newRow("reset on a fresh window shows 0") << QStringList{"Sıfırla"} << QStringList{"0"} << 0 << false;
        // The display is recomputed from the count with the new step, not added to the old number:
        // 0 + 5 × 5 = 25.
        QTest::newRow("step changed to 5 at step 4")
            << QStringList{"Edit1=0", "Edit2=1", "Say", "tick", "tick", "tick", "tick", "Edit2=5", "Say", "tick"}
            << QStringList{"", "1", "2", "3", "4", "4", "25"} << 5 << true;
        // Say reads the new start without redrawing; the tick makes count 2, so 1000 + 1 × 2 =
        // 1002.
        QTest::newRow("new start read by Say, shown on the next tick")
            << QStringList{"Edit1=0", "Edit2=1", "İleri", "Edit1=1000", "Say", "tick"}
            << QStringList{"1", "1", "1002"} << 2 << true;
        QTest::newRow("negative step counts down")
            << QStringList{"Edit1=10", "Edit2=-4", "Say", "tick", "tick", "tick", "tick"}
            << QStringList{"", "6", "2", "-2", "-6"} << 4 << true;
        QTest::newRow("negative step backwards counts up")
            << QStringList{"Edit1=-3", "Edit2=-4", "Geri", "Geri"} << QStringList{"1", "5"} << -2 << false;
        QTest::newRow("Dur keeps the number, ticks no longer count")
            << QStringList{"Edit1=0", "Edit2=1", "Say", "tick", "tick", "Dur", "tick"}
            << QStringList{"", "1", "2", "2", "2"} << 2 << false;
        QTest::newRow("İleri stops automatic counting")
            << QStringList{"Edit1=0", "Edit2=2", "Say", "tick", "İleri", "tick"}
            << QStringList{"", "2", "4", "4"} << 2 << false;
        QTest::newRow("Geri stops automatic counting")
            << QStringList{"Edit1=0", "Edit2=2", "Say", "tick", "tick", "Geri", "tick"}
            << QStringList{"", "2", "4", "2", "2"} << 1 << false;
        QTest::newRow("Say after Dur continues the step count")
            << QStringList{"Edit1=0", "Edit2=1", "Say", "tick", "Dur", "Say", "tick"}
            << QStringList{"", "1", "1", "1", "2"} << 2 << true;
        // Surrounding blanks and a leading plus sign are accepted: 12 + 3 × 1 = 15.
        QTest::newRow("blanks around a number are read")
            << QStringList{"Edit1= 12 ", "Edit2=+3", "İleri"} << QStringList{"15"} << 1 << false;
        QTest::newRow("step 0 shows the start again")
            << QStringList{"Edit1=42", "Edit2=0", "İleri", "İleri"} << QStringList{"42", "42"} << 2 << false;
    }
    void counting()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, trace);
        QFETCH(int, stepCount);
        QFETCH(bool, counting);
        QCOMPARE(run(steps), trace);
        QCOMPARE(m_window->counter().stepCount(), stepCount);
        QCOMPARE(m_window->counter().counting(), counting);
        // None of these rows may raise a dialog.
        QCOMPARE(m_dialogs->log, QStringList());
    }

    // A bad field stops the press at the conversion with an error box. A
    // start read before a bad step stays; nothing else changes.
    void badFields_data()
    {
        // `firstNumber` is the start the counter holds after the failed press.
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("firstNumber");
        QTest::newRow("letters in the start, İleri") << "on" << "1" << "İleri" << 0;
        QTest::newRow("empty start, Say") << "" << "1" << "Say" << 0;
        // The start is read before the step, so a good start of 50 is kept even though the step
        // fails.
        QTest::newRow("good start, lone minus step, Geri") << "50" << "-" << "Geri" << 50;
        QTest::newRow("good start, empty step, Say") << "50" << "" << "Say" << 50;
        QTest::newRow("good start, decimal step, İleri") << "50" << "2,5" << "İleri" << 50;
        // 3000000000 does not fit a 32-bit int and is rejected like any non-number, leaving the
        // old start of 0.
        QTest::newRow("start beyond the range, İleri") << "3000000000" << "1" << "İleri" << 0;
    }
    void badFields()
    {
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        QFETCH(QString, press);
        QFETCH(int, firstNumber);
        // Counting, showing 3 with step 1 from 0.
        run({"Edit1=0", "Edit2=1", "Say", "tick", "tick", "tick"});
        act(QStringLiteral("Edit1=") + edit1);
        act(QStringLiteral("Edit2=") + edit2);
        // The failed press leaves the display unchanged.
        QCOMPARE(act(press), QStringLiteral("3"));
        QCOMPARE(m_dialogs->log.size(), 1);
        // The error text begins with the quoted field text, as the driver test below shows for
        // "abc".
        QVERIFY2(m_dialogs->log.first().startsWith(QStringLiteral("error:\"")), qPrintable(m_dialogs->log.first()));
        QVERIFY(m_dialogs->log.first().endsWith(QStringLiteral("geçerli bir tam sayı değil.")));
        QCOMPARE(m_window->counter().firstNumber(), firstNumber);
        // A bad step never replaces the step already held, and the step count stays at 3.
        QCOMPARE(m_window->counter().incrementAmount(), 1);
        QCOMPARE(m_window->counter().stepCount(), 3);
        // Still counting: the window stays usable and the next tick counts on.
        QVERIFY(m_window->counter().counting());
        // Counting was not stopped, so the next tick makes count 4: 50 + 1 × 4 = 54 where the
        // start 50 was read.
        QCOMPARE(act(QStringLiteral("tick")), QString::number(firstNumber + 4));
    }

    // Past the 32-bit range counting stops with a short notice; the last
    // number stays and the step count still matches it.
    void leavingTheRange_data()
    {
        // Each row ends with exactly one notice and with counting stopped.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("stepCount");
        // 2147483640 + 5 × 1 = 2147483645; the next press would give 2147483650, above INT_MAX, so
        // the display and the count of 1 stay.
        QTest::newRow("İleri above the top")
            << QStringList{"Edit1=2147483640", "Edit2=5", "İleri", "İleri"}
            << QStringList{"2147483645", "2147483645"} << tooLargeMessage() << 1;
        // The third tick would pass 2147483647, so counting stops at count 2, and the fourth tick
        // adds nothing and raises no second notice.
        QTest::newRow("ticks above the top")
            << QStringList{"Edit1=2147483645", "Edit2=1", "Say", "tick", "tick", "tick", "tick"}
            << QStringList{"", "2147483646", "2147483647", "2147483647", "2147483647"} << tooLargeMessage() << 2;
        QTest::newRow("down to the bottom and past it")
            << QStringList{"Edit1=-2147483647", "Edit2=-1", "İleri", "İleri"}
            << QStringList{"-2147483648", "-2147483648"} << tooSmallMessage() << 1;
        // -2147483600 + 100 × -1 lies below INT_MIN, so nothing is drawn and the count stays 0.
        QTest::newRow("Geri below the bottom")
            << QStringList{"Edit1=-2147483600", "Edit2=100", "Geri"} << QStringList{""} << tooSmallMessage() << 0;
        QTest::newRow("large step times step count")
            << QStringList{"Edit1=0", "Edit2=1000000000", "İleri", "İleri", "İleri"}
            << QStringList{"1000000000", "2000000000", "2000000000"} << tooLargeMessage() << 2;
        // After two steps, the new step 2147483647 × 3 overflows, so the product is range-checked
        // and the display stays "2".
        QTest::newRow("new step at a high step count")
            << QStringList{"Edit1=0", "Edit2=1", "İleri", "İleri", "Edit2=2147483647", "İleri"}
            << QStringList{"1", "2", "2"} << tooLargeMessage() << 2;
    }
    void leavingTheRange()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, trace);
        QFETCH(QString, notice);
        QFETCH(int, stepCount);
        QCOMPARE(run(steps), trace);
        QCOMPARE(m_dialogs->log, QStringList{notice});
        QCOMPARE(m_window->counter().stepCount(), stepCount);
        QVERIFY(!m_window->counter().counting());
        // Back in range the display goes on from the kept step count.
        m_dialogs->log.clear();
        // With step 0, Geri shows the start and lowers the count by one, which proves the refused
        // press did not advance the kept count.
        act(QStringLiteral("Edit2=0"));
        QCOMPARE(act(QStringLiteral("Geri")), QString::number(m_window->counter().firstNumber()));
        QCOMPARE(m_window->counter().stepCount(), stepCount - 1);
        QCOMPARE(m_dialogs->log, QStringList());
    }

    // Each speed sets its interval at the next tick; the timer starts with
    // the 100 ms it was created with.
    void speeds_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("interval");
        // Intervals in ms for speeds 10 down to 1, so speed 10 gives 1 ms and speed 1 gives 5000
        // ms.
        const int intervals[] = {1, 50, 100, 300, 600, 1000, 1500, 2500, 3500, 5000};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(qPrintable(QStringLiteral("speed %1").arg(10 - i))) << QString::number(10 - i) << intervals[i];
    }
    void speeds()
    {
        QFETCH(QString, speed);
        QFETCH(int, interval);
        QCOMPARE(speedInterval(speed), interval);
        // Say keeps the 100 ms interval; the chosen speed's interval is applied only when the next
        // tick runs.
        act(QStringLiteral("Hız=") + speed);
        act(QStringLiteral("Say"));
        QCOMPARE(m_window->timer()->interval(), 100);
        act(QStringLiteral("tick"));
        QCOMPARE(m_window->timer()->interval(), interval);
    }

    void speedChangeTakesEffectAfterTheRunningWait()
    {
        // Timers run here so that isActive() reflects whether the window started or stopped its
        // timer.
        platform().setTimersRun(true);
        run({"Hız=1", "Say"});
        QVERIFY(m_window->timer()->isActive());
        QCOMPARE(m_window->timer()->interval(), 100);
        act(QStringLiteral("tick"));
        QCOMPARE(m_window->timer()->interval(), 5000);
        // Changing the list alone does not touch the running 5-second wait.
        act(QStringLiteral("Hız=10"));
        QCOMPARE(m_window->timer()->interval(), 5000);
        act(QStringLiteral("tick"));
        QCOMPARE(m_window->timer()->interval(), 1);
        QVERIFY(m_window->timer()->isActive());
        act(QStringLiteral("Dur"));
        QVERIFY(!m_window->timer()->isActive());
        // Sıfırla keeps a stopped timer stopped and a running one running.
        act(QStringLiteral("Sıfırla"));
        QVERIFY(!m_window->timer()->isActive());
        act(QStringLiteral("Say"));
        act(QStringLiteral("Sıfırla"));
        QVERIFY(m_window->timer()->isActive());
        act(QStringLiteral("İleri"));
        QVERIFY(!m_window->timer()->isActive());
    }

    // With platform timers off, Say still switches counting on, but the timer stays idle.
    void timerRunsOnlyInTheApplication()
    {
        act(QStringLiteral("Say"));
        QVERIFY(m_window->counter().counting());
        QVERIFY(!m_window->timer()->isActive());
    }

    void stoppingAtTheEdgeStopsTheTimer()
    {
        platform().setTimersRun(true);
        // Starting at INT_MAX with step 1, the first tick would overflow, so that tick must stop
        // the timer and raise the notice.
        run({"Edit1=2147483647", "Edit2=1", "Say"});
        QVERIFY(m_window->timer()->isActive());
        act(QStringLiteral("tick"));
        QVERIFY(!m_window->timer()->isActive());
        QCOMPARE(m_dialogs->log, QStringList{tooLargeMessage()});
    }

    void aboutMessage()
    {
        button("ButtonHakkinda")->click();
        QCOMPARE(m_dialogs->log.size(), 1);
        // The about text follows the "notice:" prefix and must split into exactly three lines.
        const QStringList lines = m_dialogs->log.first().mid(QStringLiteral("notice:").size()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Program ilköğretim öğrencilerine sayı ve basamak "));
        QCOMPARE(lines.at(1), QStringLiteral("kavramını öğretmek için hazırlanmıştır. "));
        // The third line is 58 blanks, then an opening parenthesis followed directly by a
        // non-blank character, and it ends with ") ". What lies inside the parentheses is not
        // checked.
        QVERIFY(lines.at(2).startsWith(QString(58, QLatin1Char(' ')) + QLatin1Char('(')));
        QVERIFY(lines.at(2).at(58 + 1) != QLatin1Char(' '));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(") ")));
    }

    // Up to eight digits the number is 107 pixels high; a longer one is made
    // smaller so that every digit stays on the panel.
    void digitsFitThePanel_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("fullSize");
        QTest::newRow("one digit") << "7" << true;
        QTest::newRow("eight digits") << "12345678" << true;
        QTest::newRow("nine digits") << "123456789" << false;
        // The minus sign counts too, so eight digits with a sign are expected not to fit at full
        // size.
        QTest::newRow("negative eight digits") << "-12345678" << false;
        QTest::newRow("lowest number") << "-2147483648" << false;
    }
    // digitSize must return kDigitSize when the text fits 390 pixels at that size. Otherwise it
    // returns a smaller size that does fit, never below 80.
    void digitsFitThePanel()
    {
        QFETCH(QString, number);
        QFETCH(bool, fullSize);
        QFont f(QStringLiteral("SimSun"));
        f.setPixelSize(kDigitSize);
        const int width = 390;
        const int size = digitSize(f, number, width);
        QCOMPARE(size == kDigitSize, fullSize);
        QVERIFY2(size >= 80, qPrintable(QString::number(size)));
        f.setPixelSize(size);
        QVERIFY(QFontMetrics(f).horizontalAdvance(number) <= width);
    }

    // "Tam ekran" (the button or F11) shows the number alone on the whole
    // screen, its digits grown to fill it; the arrow keys count there, Esc
    // and F11 come back to the window.
    void fullScreenForAProjector_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("back");
        QTest::newRow("the button, back with Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("F11, back with F11") << true << int(Qt::Key_F11);
    }
    void fullScreenForAProjector()
    {
        QFETCH(bool, byKey);
        QFETCH(int, back);
        act(QStringLiteral("Edit1=2024"));
        act(QStringLiteral("İleri"));
        const QString number = shown();
        QVERIFY(!number.isEmpty());
        QVERIFY(button("ButtonTamEkran")->toolTip().contains(QStringLiteral("F11")));
        m_window->show();
        m_window->activateWindow();
        // The window must be active so the F11 key press reaches it.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        if (byKey)
            QTest::keyClick(m_window.get(), Qt::Key_F11);
        else
            button("ButtonTamEkran")->click();
        QWidget *full = m_window->fullScreen();
        QVERIFY(full);
        QVERIFY(full->isVisible());
        QVERIFY(full->windowState() & Qt::WindowFullScreen);
        QVERIFY(QTest::qWaitForWindowExposed(full));
        // QTRY waits because the window system may apply the full-screen geometry after the widget
        // is shown.
        QTRY_COMPARE(full->geometry(), full->screen()->geometry());
        auto *digits = full->findChild<QLabel *>(QStringLiteral("TamEkranRakamlar"));
        QVERIFY(digits);
        QCOMPARE(digits->text(), number);

        // The digits' ink fills the screen's width or most of its height,
        // far beyond the window's 107-pixel digits.
        const QImage picture = digits->grab().toImage();
        // The top-left pixel is taken as background, and `ink` grows to the bounding box of every
        // pixel of another colour.
        const QColor background = picture.pixelColor(0, 0);
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != background)
                    ink |= QRect(x, y, 1, 1);
        // The ink must span at least 70% of the grabbed width or height; the message reports both
        // sizes on failure.
        QVERIFY2(ink.width() >= picture.width() * 7 / 10 || ink.height() >= picture.height() * 7 / 10,
                 qPrintable(QStringLiteral("ink %1x%2 in %3x%4")
                                .arg(ink.width()).arg(ink.height()).arg(picture.width()).arg(picture.height())));
        QVERIFY2(ink.height() > 2 * kDigitSize, qPrintable(QString::number(ink.height())));
        // Ink touching neither side edge shows the digits are not clipped.
        QVERIFY(ink.left() > 0 && ink.right() < picture.width() - 1);

        // The Right key counts forward and updates both the window's panel and the full-screen
        // digits; Left brings back the earlier number.
        QTest::keyClick(full, Qt::Key_Right);
        QVERIFY(shown() != number);
        QCOMPARE(digits->text(), shown());
        QTest::keyClick(full, Qt::Key_Left);
        QCOMPARE(digits->text(), number);

        // The same key that returns also hides the full-screen widget and leaves the main window
        // shown.
        QTest::keyClick(full, Qt::Key(back));
        QVERIFY(!full->isVisible());
        QVERIFY(m_window->isVisible());
    }

    // From the driver, "Tam ekran" is a step like any other: it runs and
    // writes nothing to the error output.
    void driverShowsTheFullScreen()
    {
        const ScriptRun run = runDriver({QStringLiteral("type:TFormRakamtren.Edit1=41"),
                                         QStringLiteral("click:TFormRakamtren.ButtonIleri"),
                                         QStringLiteral("click:TFormRakamtren.ButtonTamEkran"),
                                         QStringLiteral("click:TFormRakamtren.ButtonTamEkran"),
                                         QStringLiteral("click:TFormRakamtren.ButtonIleri"),
                                         QStringLiteral("dump-window:TFormRakamtren")});
        // Clicking ButtonTamEkran twice opens and closes full screen; the run must exit with code
        // 0 and write nothing to the error output.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
    }

    void menuButtonShowsTheWindow()
    {
        // Builds every application window, so the main menu's ButtonRakamtren can be clicked and
        // must show the counting window.
        WindowSet windows;
        windows.createAll();
        auto *button = windows.find(QStringLiteral("TFormSorulikAna"))->findChild<QPushButton *>(QStringLiteral("ButtonRakamtren"));
        QVERIFY(button->isEnabled());
        auto *w = windows.find(QStringLiteral("TFormRakamtren"));
        QVERIFY(!w->isVisible());
        button->click();
        QVERIFY(w->isVisible());
        // Created once, after the question game's place and before the calculator.
        QStringList names;
        for (const WindowEntry &e : windowEntries())
            names << e.className;
        QCOMPARE(names.count(QStringLiteral("TFormRakamtren")), 1);
        // The window list must hold TFormRakamtren exactly once, directly before
        // TFormHesapMakinesi, after TFormSorulikOndalik and before TFormYenilik.
        QCOMPARE(names.indexOf(QStringLiteral("TFormRakamtren")) + 1, names.indexOf(QStringLiteral("TFormHesapMakinesi")));
        QVERIFY(names.indexOf(QStringLiteral("TFormSorulikOndalik")) < names.indexOf(QStringLiteral("TFormRakamtren")));
        QVERIFY(names.indexOf(QStringLiteral("TFormRakamtren")) < names.indexOf(QStringLiteral("TFormYenilik")));
    }

    // The driver fires the timer and reads the display.
    void driverTicksTheTimer()
    {
        const QString w = QStringLiteral("TFormRakamtren");
        // Six ticks while counting from 1000 with step -250 reach 1000 - 250 × 6 = -500. The tick
        // after ButtonBitir must not count, and no dialog may appear.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("type:%1.Edit1=1000").arg(w),
                                         QStringLiteral("type:%1.Edit2=-250").arg(w),
                                         QStringLiteral("click:%1.ButtonBaslat").arg(w),
                                         QStringLiteral("tick:%1.Timer1=6").arg(w),
                                         QStringLiteral("click:%1.ButtonBitir").arg(w),
                                         QStringLiteral("tick:%1.Timer1").arg(w),
                                         QStringLiteral("dump-window:%1").arg(w)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.linesWith(QStringLiteral("dialog")).size(), 0);
        const QJsonObject dump = run.linesWith(QStringLiteral("window")).last();
        QCOMPARE(dump.value(QStringLiteral("caption")).toString(), kTitle);
        QString panel;
        for (const auto &c : dump.value(QStringLiteral("controls")).toArray())
            if (c.toObject().value(QStringLiteral("name")).toString() == QLatin1String("Panel1"))
                panel = c.toObject().value(QStringLiteral("text")).toString();
        QCOMPARE(panel, QStringLiteral("-500"));
    }

    void driverShowsTheNotices()
    {
        const QString w = QStringLiteral("TFormRakamtren");
        // "abc" gives one error. Starting at INT_MAX, the first of three ticks overflows and gives
        // one notice; counting then stops, so exactly two dialogs appear.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("type:%1.Edit1=abc").arg(w),
                                         QStringLiteral("click:%1.ButtonIleri").arg(w),
                                         QStringLiteral("type:%1.Edit1=2147483647").arg(w),
                                         QStringLiteral("click:%1.ButtonBaslat").arg(w),
                                         QStringLiteral("tick:%1.Timer1=3").arg(w)});
        QCOMPARE(run.exitCode, 0);
        const auto dialogs = run.linesWith(QStringLiteral("dialog"));
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).value(QStringLiteral("dialog")).toString(), QStringLiteral("error"));
        QCOMPARE(dialogs.at(0).value(QStringLiteral("text")).toString(), QStringLiteral("\"abc\" geçerli bir tam sayı değil."));
        QCOMPARE(dialogs.at(1).value(QStringLiteral("dialog")).toString(), QStringLiteral("notice"));
        QCOMPARE(dialogs.at(1).value(QStringLiteral("text")).toString(), limitMessage(CountStep::TooLarge));
    }
};

QTEST_MAIN(TestRakamtren)
#include "tst_rakamtren.moc"
