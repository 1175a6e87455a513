// Paper sheets marked through the scripted driver land in the results book
// named by --data, on a file or a PostgreSQL server, and come back from
// dump-results with every question's verdict; without --data nothing is kept.

#include "pgserver.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kWindow = QStringLiteral("TFormSorulikKesir");

// The code of a fraction sheet made at that second.
QString fractionCode(qint64 clock)
{
    const ScriptRun made = runDriver({QStringLiteral("--clock"), QString::number(clock), QStringLiteral("--today"),
                                      QStringLiteral("2026-03-02"), QStringLiteral("select:%1.ComboBox1=Toplama").arg(kWindow),
                                      QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(kWindow),
                                      QStringLiteral("select:%1.ComboBox3=Paydaları Eşit").arg(kWindow),
                                      QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow),
                                      QStringLiteral("code:%1").arg(kWindow)});
    const QList<QJsonObject> codes = made.linesWith(QStringLiteral("code"));
    return codes.isEmpty() ? QString() : codes.first().value(QStringLiteral("code")).toString();
}

// The lines of dump-results of one kind: "class", "pupil", "sheet" or
// "result" (a result names its pupil and class too).
QList<QJsonObject> dumped(const ScriptRun &run, const QString &kind)
{
    static const QStringList kinds{QStringLiteral("result"), QStringLiteral("sheet"), QStringLiteral("pupil"),
                                   QStringLiteral("class")};
    QList<QJsonObject> out;
    for (const QJsonObject &line : run.lines) {
        const auto first = std::find_if(kinds.begin(), kinds.end(), [&](const QString &k) { return line.contains(k); });
        if (first != kinds.end() && *first == kind)
            out << line;
    }
    return out;
}

QStringList verdicts(const QJsonObject &result)
{
    QStringList out;
    for (const QJsonValue &a : result.value(QStringLiteral("answers")).toArray())
        out << a.toObject().value(QStringLiteral("verdict")).toString();
    return out;
}

} // namespace

class TestResultsDriver : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void markedSheetsAreKept_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("SQLite file") << "sqlite";
        QTest::newRow("PostgreSQL server") << "postgresql";
    }
    void markedSheetsAreKept()
    {
        QFETCH(QString, backend);
        const QString where = backend == QLatin1String("sqlite")
                                  ? m_dir.filePath(QStringLiteral("defter/sonuclar.sqlite"))
                                  : TestPostgres::instance().freshDatabase(QStringLiteral("surucu"));
        QVERIFY2(!where.isEmpty(), qPrintable(TestPostgres::instance().problem()));
        const QString first = fractionCode(1700000000), second = fractionCode(1700000077);
        QVERIFY(!first.isEmpty() && first != second);

        const ScriptRun marked = runDriver({QStringLiteral("--clock"), QStringLiteral("1772400000"), QStringLiteral("--data"),
                                            where, QStringLiteral("mark-paper:%1=Ayşe Yılmaz:1,7,12").arg(first),
                                            QStringLiteral("mark-paper:%1=Çağrı Öztürk::3").arg(first),
                                            QStringLiteral("mark-paper:%1=Ayşe Yılmaz:").arg(second)});
        QVERIFY2(marked.exitCode == 0, qPrintable(marked.errors));
        const QList<QJsonObject> lines = marked.linesWith(QStringLiteral("marked"));
        QCOMPARE(lines.size(), 3);
        const int questions = lines[0].value(QStringLiteral("questions")).toInt();
        QVERIFY2(questions >= 12, qPrintable(QString::number(questions)));
        QCOMPARE(lines[0].value(QStringLiteral("right")).toInt(), questions - 3);
        QCOMPARE(lines[1].value(QStringLiteral("right")).toInt(), questions - 1);
        QCOMPARE(lines[2].value(QStringLiteral("score")).toDouble(), 100.0);
        for (const QJsonObject &l : lines)
            QCOMPARE(l.value(QStringLiteral("kept")).toString(), QStringLiteral("written"));

        // Another process reads what this one wrote.
        const ScriptRun dump = runDriver({QStringLiteral("--data"), where, QStringLiteral("dump-results")});
        QVERIFY2(dump.exitCode == 0, qPrintable(dump.errors));
        QCOMPARE(dumped(dump, QStringLiteral("class")).size(), 1);
        QCOMPARE(dumped(dump, QStringLiteral("pupil")).size(), 2);
        const QList<QJsonObject> sheets = dumped(dump, QStringLiteral("sheet"));
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets[0].value(QStringLiteral("sheet")).toString(), first);
        QCOMPARE(sheets[0].value(QStringLiteral("questions")).toInt(), questions);
        const QList<QJsonObject> results = dumped(dump, QStringLiteral("result"));
        QCOMPARE(results.size(), 3);
        QStringList expected(questions, QStringLiteral("right"));
        expected[0] = expected[6] = expected[11] = QStringLiteral("wrong");
        QCOMPARE(verdicts(results[0]), expected);
        QCOMPARE(results[0].value(QStringLiteral("source")).toString(), QStringLiteral("paper"));
        QCOMPARE(results[0].value(QStringLiteral("takenAt")).toString(), QStringLiteral("2026-03-01T21:20:00Z"));
        expected = QStringList(questions, QStringLiteral("right"));
        expected[2] = QStringLiteral("empty");
        QCOMPARE(verdicts(results[1]), expected);
        QCOMPARE(results[1].value(QStringLiteral("pupil")).toString(), QStringLiteral("Çağrı Öztürk"));
    }

    void badMarksAreRefused_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("said");
        QTest::newRow("a question the sheet has not") << "mark-paper:%1=Ali:1,99" << "\"99\" is not a question";
        QTest::newRow("not a number") << "mark-paper:%1=Ali:1,iki" << "\"iki\" is not a question";
        QTest::newRow("no pupil") << "mark-paper:%1=:1" << "needs CODE=PUPIL:WRONG";
        QTest::newRow("no wrong part") << "mark-paper:%1=Ali" << "needs CODE=PUPIL:WRONG";
        QTest::newRow("a mistyped code") << "mark-paper:ZZZZ-ZZZZ=Ali:1%1" << "mark-paper:";
    }
    void badMarksAreRefused()
    {
        QFETCH(QString, step);
        QFETCH(QString, said);
        const QString code = fractionCode(1700000000);
        const QString file = m_dir.filePath(QStringLiteral("ret.sqlite"));
        const ScriptRun run = runDriver({QStringLiteral("--data"), file, step.arg(step.contains(QLatin1String("ZZZZ")) ? QString() : code)});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
        QVERIFY(run.linesWith(QStringLiteral("marked")).isEmpty());
        const ScriptRun dumped = runDriver({QStringLiteral("--data"), file, QStringLiteral("dump-results")});
        QVERIFY(dumped.linesWith(QStringLiteral("result")).isEmpty());
    }

    void withoutDataNothingIsKept()
    {
        const QString code = fractionCode(1700000000);
        QTemporaryDir folder;
        const ScriptRun run = runDriverLimited({QStringLiteral("mark-paper:%1=Ali:2").arg(code)}, 0, folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.linesWith(QStringLiteral("marked")).value(0).value(QStringLiteral("kept")).toString(),
                 QStringLiteral("none"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        const ScriptRun dump = runDriver({QStringLiteral("dump-results")});
        QCOMPARE(dump.exitCode, 2);
        QVERIFY2(dump.errors.contains(QStringLiteral("--data")), qPrintable(dump.errors));
    }

    void damagedBookIsToldAndKeptApart()
    {
        const QString file = m_dir.filePath(QStringLiteral("bozuk.sqlite"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bir defter degil\n");
        f.close();
        const QString code = fractionCode(1700000000);
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2026-12-13"), QStringLiteral("--data"), file,
                                         QStringLiteral("answer:no"), QStringLiteral("mark-paper:%1=Ali:2").arg(code)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.linesWith(QStringLiteral("marked")).value(0).value(QStringLiteral("kept")).toString(),
                 QStringLiteral("waiting"));
        const QList<QJsonObject> dialogs = run.linesWith(QStringLiteral("dialog"));
        QVERIFY(dialogs.size() >= 2);
        // The update reminder of an old release may come first.
        const auto asked = std::find_if(dialogs.begin(), dialogs.end(), [](const QJsonObject &d) {
            return d.value(QStringLiteral("dialog")).toString() == QLatin1String("question");
        });
        QVERIFY(asked != dialogs.end());
        QVERIFY(asked->value(QStringLiteral("text")).toString().contains(QStringLiteral("bozuk")));
        QVERIFY(dialogs.last().value(QStringLiteral("text")).toString().contains(QStringLiteral("kaydedilmedi")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bir defter degil\n"));
    }
};

QTEST_GUILESS_MAIN(TestResultsDriver)
#include "tst_results_driver.moc"
