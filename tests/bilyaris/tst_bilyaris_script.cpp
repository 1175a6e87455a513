/*
 * Plays the window through the scripted driver. runDriver takes a list of commands that fix the
 * clock and the day, choose in the combo boxes, press the prepare button, type and confirm
 * answers, tick the timer and dump state, and it returns the JSON lines printed. The game test
 * first dumps a table to learn the answers. It then replays the same opening so the same questions
 * come up, answers them after set tick counts, and checks both window dumps and the final dialog.
 * The second test checks a refused click and that two runs of one opening give equal tables.
 */
#include "testsupport.h"

#include <QJsonArray>
#include <QtTest>

// A whole game played through the scripted driver, with the clock stepped
// by hand between the answers.

namespace {

// The window name used in every command.
const QString kW = QStringLiteral("TBilyaris");

// Commands in the order a user would act: fix the clock and day, choose in ComboBox1, ComboBox2
// and ComboBox4, then press ButtonHazirla.
QStringList opening(const QString &operation, const QString &kindName, const QString &difficulty)
{
    return {QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"), QStringLiteral("2011-03-05"),
            QStringLiteral("show:%1").arg(kW), QStringLiteral("select:%1.ComboBox1=%2").arg(kW, operation),
            QStringLiteral("select:%1.ComboBox2=%2").arg(kW, kindName), QStringLiteral("select:%1.ComboBox4=%2").arg(kW, difficulty),
            QStringLiteral("click:%1.ButtonHazirla").arg(kW)};
}

QString tick(int n)
{
    // One timer command with the count n, e.g. tick(7) before an answer puts the clock at 54.
    return QStringLiteral("tick:%1.Timer1=%2").arg(kW).arg(n);
}

QStringList answer(const QString &text)
{
    return {QStringLiteral("type:%1.EditSonuc=%2").arg(kW, text), QStringLiteral("click:%1.ButtonTamam").arg(kW)};
}

// Returns a marker text when no control has the name, so a missing label cannot match an expected
// empty text.
QString shown(const QJsonObject &window, const QString &name)
{
    for (const auto &c : window.value(QStringLiteral("controls")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == name)
            return c.toObject().value(QStringLiteral("text")).toString();
    return QStringLiteral("<missing %1>").arg(name);
}

// Returns an empty object when no control has the name.
QJsonObject control(const QJsonObject &window, const QString &name)
{
    for (const auto &c : window.value(QStringLiteral("controls")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == name)
            return c.toObject();
    return {};
}

} // namespace

class TestBilyarisScript : public QObject
{
    Q_OBJECT
private slots:
    void tenQuestionGame()
    {
        const QStringList start = opening(QStringLiteral("Çarpma"), QStringLiteral("Tek basamaklı sayı ile eldeli"),
                                          QStringLiteral("Orta"));
        // A first run only dumps the table, so the answers to type are known before the game run.
        const ScriptRun first = runDriver(start + QStringList{QStringLiteral("dump-table:%1").arg(kW)});
        QCOMPARE(first.exitCode, 0);
        const auto tables = first.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 1);
        const QJsonArray fields = tables.first().value(QStringLiteral("fields")).toArray();
        QCOMPARE(fields.size(), 3);
        // Three fields of 51 entries each; field 2 holds the answers, indexed by question number.
        for (const auto &f : fields)
            QCOMPARE(f.toArray().size(), 51);
        const QJsonArray answers = fields.at(2).toArray();
        auto expected = [&](int q) { return answers.at(q).toString(); };
        // Questions 1 to 10 are all answered below, so the tenth answer must exist.
        QVERIFY(!expected(10).isEmpty());

        // Ticks before each answer and what the answer earns.
        QStringList steps = start;
        steps << answer(expected(1));                         // before any tick: 11
        steps << tick(1) << QStringLiteral("dump-window:%1").arg(kW);
        steps << answer(expected(2));                         // 60 s: 10
        steps << tick(7) << answer(expected(3));              // 54 s: 9
        // A leading 0 turns an otherwise right answer into a wrong one, because answers are
        // compared as exact texts.
        steps << tick(2) << answer(QStringLiteral("0") + expected(4)); // wrong: -3
        steps << tick(3) << answer(QString());                // empty: 0
        // Each answer restarts the clock, so each tick count runs from the previous answer; 61
        // here brings the clock to 0.
        steps << tick(61) << answer(expected(6));             // 0 s: 1
        steps << tick(200) << answer(expected(7));            // long after: 1
        steps << answer(QStringLiteral("+") + expected(8));   // wrong: -3
        steps << tick(20) << answer(expected(9));             // 41 s: 8
        steps << tick(3) << answer(expected(10));             // 58 s: 10
        steps << QStringLiteral("dump-window:%1").arg(kW);
        const ScriptRun game = runDriver(steps);
        QCOMPARE(game.exitCode, 0);
        QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors));

        // Lines with a controls key are window dumps: the first after question 1 and one tick, the
        // second after the last answer.
        const auto windows = game.linesWith(QStringLiteral("controls"));
        QCOMPARE(windows.size(), 2);
        QCOMPARE(shown(windows.at(0), QStringLiteral("LabelZaman")), QStringLiteral("60"));
        QCOMPARE(shown(windows.at(0), QStringLiteral("LabelPuan")), QStringLiteral("11"));
        QCOMPARE(shown(windows.at(0), QStringLiteral("LabelSoruNo")), QStringLiteral("2"));
        QCOMPARE(shown(windows.at(0), QStringLiteral("LabelAlt")), QStringLiteral("?"));

        const auto dialogs = game.linesWith(QStringLiteral("dialog"));
        // The ten answers end the game, so exactly one dialog appears, carrying the total.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().value(QStringLiteral("text")).toString(),
                 QStringLiteral("Oyun bitti. Toplam 44 puan aldınız."));

        // The totals: 11 + 10 + 9 − 3 + 0 + 1 + 1 − 3 + 8 + 10 = 44, with 7 right, 2 wrong and 1
        // empty.
        const QJsonObject end = windows.at(1);
        QCOMPARE(shown(end, QStringLiteral("LabelDogru")), QStringLiteral("7"));
        QCOMPARE(shown(end, QStringLiteral("LabelYanlis")), QStringLiteral("2"));
        QCOMPARE(shown(end, QStringLiteral("LabelBos")), QStringLiteral("1"));
        QCOMPARE(shown(end, QStringLiteral("LabelPuan")), QStringLiteral("44"));
        QCOMPARE(shown(end, QStringLiteral("LabelSoruNo")), QStringLiteral("10"));
        QCOMPARE(shown(end, QStringLiteral("LabelUst")), QString());
        QVERIFY(!control(end, QStringLiteral("ButtonTamam")).value(QStringLiteral("enabled")).toBool());
        QVERIFY(!control(end, QStringLiteral("LabelZaman")).value(QStringLiteral("visible")).toBool());
        QVERIFY(control(end, QStringLiteral("EditSonuc")).value(QStringLiteral("enabled")).toBool());
    }

    // The same clock gives the same game; "Tamam" before a game cannot be pressed.
    void driverReachesOnlyWhatAUserCould()
    {
        // Before a game ButtonTamam is disabled, so the driver refuses the click, exits with code
        // 2 and names the reason.
        const ScriptRun idle = runDriver({QStringLiteral("click:%1.ButtonTamam").arg(kW)});
        QCOMPARE(idle.exitCode, 2);
        QVERIFY(idle.errors.contains(QStringLiteral("disabled")));

        const QStringList start = opening(QStringLiteral("Bölme"), QStringLiteral("Temel bölme (2-3. sınıf)"),
                                          QStringLiteral("Zor"));
        const QStringList dump{QStringLiteral("dump-table:%1").arg(kW)};
        const ScriptRun a = runDriver(start + dump);
        const ScriptRun b = runDriver(start + dump);
        QCOMPARE(a.exitCode, 0);
        // Two separate runs of the same opening must dump identical tables.
        QCOMPARE(a.linesWith(QStringLiteral("table")), b.linesWith(QStringLiteral("table")));
    }
};

QTEST_GUILESS_MAIN(TestBilyarisScript)
#include "tst_bilyaris_script.moc"
