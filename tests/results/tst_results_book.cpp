// The results book on an SQLite file: what is kept comes back as the class
// table, a pupil's series and a sheet's statistics; books of every earlier
// schema are brought up to date with their results; addresses are read.

#include "core/results/book.h"
#include "core/results/schema.h"

#include "testsupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

results::SheetFacts sheetOf(const QString &code, const QString &topic, int questions, const QDate &day)
{
    return {code, topic, QStringLiteral("Toplama"), day, questions};
}

// Runs the schema's steps up to `version` on a fresh SQLite file, as a book
// of that version was made, and leaves one result of Ayşe's in it.
bool makeOldBook(const QString &file, int version)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(file);
        ok = db.open();
        const auto steps = results::schema::steps(results::Location::Kind::Sqlite);
        QSqlQuery q(db);
        for (int v = 1; ok && v <= version; ++v)
            for (const QString &s : steps[size_t(v - 1)])
                ok = ok && q.exec(s);
        if (version >= 1) {
            ok = ok && q.exec(QStringLiteral("UPDATE schema_info SET version = %1").arg(version));
            ok = ok && q.exec(QStringLiteral("INSERT INTO classes (id, name) VALUES (1, '4-A')"));
            ok = ok && q.exec(QStringLiteral("INSERT INTO pupils (id, class_id, name) VALUES (1, 1, 'Ayşe Yılmaz')"));
            ok = ok && q.exec(QStringLiteral("INSERT INTO sheets (id, code, topic, kind, made_on, question_count) "
                                             "VALUES (1, 'AAAA-BBBB', 'Kesirler', 'Toplama', '2026-03-02', 2)"));
            ok = ok && q.exec(QStringLiteral("INSERT INTO results (id, pupil_id, sheet_id, source, taken_at, "
                                             "right_count, question_count) VALUES (1, 1, 1, 'paper', 1772400000, 1, 2)"));
            ok = ok && q.exec(QStringLiteral("INSERT INTO answers (result_id, number, verdict) VALUES (1, 1, 'right'), "
                                             "(1, 2, 'wrong')"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return ok;
}

int fileVersion(const QString &file)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT version FROM schema_info")) && q.next())
                version = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return version;
}

} // namespace

class TestResultsBook : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<results::ResultsBook> openBook(ScriptedDialogs &dialogs, const QString &name = "defter.sqlite")
    {
        results::Location where;
        where.file = m_dir.filePath(name);
        return results::ResultsBook::open(where, dialogs);
    }

private slots:
    void addressesAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::newRow("a file") << "sonuc/defter.sqlite" << false << "" << -1 << "" << "";
        QTest::newRow("user, host, database") << "postgresql://ogretmen@okul-sunucu/sonuclar" << true << "okul-sunucu"
                                              << -1 << "ogretmen" << "sonuclar";
        QTest::newRow("a port") << "postgresql://ogretmen@10.0.0.5:5433/sonuclar" << true << "10.0.0.5" << 5433
                                << "ogretmen" << "sonuclar";
        QTest::newRow("a socket folder, encoded") << "postgresql://sorulik@%2Ftmp%2Fpg.1/sonuclar" << true
                                                  << "/tmp/pg.1" << -1 << "sorulik" << "sonuclar";
        QTest::newRow("a socket folder as host=") << "postgresql://sorulik@/sonuclar?host=/run/postgresql" << true
                                                  << "/run/postgresql" << -1 << "sorulik" << "sonuclar";
    }
    void addressesAreRead()
    {
        QFETCH(QString, text);
        QString error;
        const std::optional<results::Location> l = results::Location::parse(text, error);
        QVERIFY2(l, qPrintable(error));
        QFETCH(bool, postgres);
        QCOMPARE(l->kind == results::Location::Kind::Postgres, postgres);
        if (!postgres) {
            QVERIFY(QFileInfo(l->file).isAbsolute());
            QVERIFY(l->file.endsWith(text));
            return;
        }
        QTEST(l->host, "host");
        QTEST(l->port, "port");
        QTEST(l->user, "user");
        QTEST(l->database, "database");
    }

    void badAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("a password in the address") << "postgresql://ogretmen:gizli@sunucu/sonuclar" << "parola";
        QTest::newRow("no database") << "postgresql://ogretmen@sunucu" << "veritabanının adı yok";
        QTest::newRow("a bad port") << "postgresql://ogretmen@sunucu:yok/sonuclar" << "kapı numarası";
        QTest::newRow("nothing") << "  " << "boş";
    }
    void badAddressesAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QString error;
        QVERIFY(!results::Location::parse(text, error));
        QVERIFY2(error.contains(said), qPrintable(error));
    }

    void classTableHoldsTheLatestScores()
    {
        ScriptedDialogs dialogs;
        auto book = openBook(dialogs, QStringLiteral("tablo.sqlite"));
        QCOMPARE(book->state(), results::BookState::Open);
        QVERIFY(book->addClass({QStringLiteral("4-A"),
                                {{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("101")},
                                 {QStringLiteral("Çağrı Öztürk"), QStringLiteral("102")},
                                 {QStringLiteral("İlker Güneş"), QString()}}}));
        const auto fractions = sheetOf(QStringLiteral("KES1-AAAA"), QStringLiteral("Kesirler"), 4, QDate(2026, 3, 2));
        const auto clocks = sheetOf(QStringLiteral("SAA1-BBBB"), QStringLiteral("Saatler"), 5, QDate(2026, 3, 1));
        const QString a = QStringLiteral("Ayşe Yılmaz"), c = QStringLiteral("Çağrı Öztürk");
        using results::paperResult;
        QCOMPARE(book->record(paperResult({}, a, fractions, {1}, {}, 100)), results::Recorded::Written);
        QCOMPARE(book->record(paperResult({}, a, fractions, {}, {}, 200)), results::Recorded::Written); // again, later
        QCOMPARE(book->record(paperResult({}, c, fractions, {2, 3}, {4}, 150)), results::Recorded::Written);
        QCOMPARE(book->record(paperResult({}, c, clocks, {5}, {}, 160)), results::Recorded::Written);

        const results::ClassTable t = book->classTable(QStringLiteral("4-A"));
        QCOMPARE(int(t.rows.size()), 3);
        QCOMPARE(t.rows[0].pupil, (results::ClassPupil{a, QStringLiteral("101")}));
        QCOMPARE(t.rows[2].pupil.name, QStringLiteral("İlker Güneş"));
        QCOMPARE(int(t.sheets.size()), 2);
        QCOMPARE(t.sheets[0].code, clocks.code); // made earlier
        QCOMPARE(t.topics, (QStringList{QStringLiteral("Saatler"), QStringLiteral("Kesirler")}));
        QCOMPARE(t.rows[0].scores[0], std::optional<double>());
        QCOMPARE(t.rows[0].scores[1], std::optional<double>(100.0));
        QCOMPARE(t.rows[1].scores[0], std::optional<double>(80.0));
        QCOMPARE(t.rows[1].scores[1], std::optional<double>(25.0));
        QCOMPARE(t.rows[1].topicAverages[1], std::optional<double>(25.0));
        QVERIFY(!t.rows[2].topicAverages[0]);

        const results::PupilSeries s = book->pupilSeries(QString(), c);
        QCOMPARE(s.className, QStringLiteral("4-A"));
        QCOMPARE(int(s.points.size()), 2);
        QCOMPARE(s.points[0].sheet, fractions);
        QCOMPARE(s.points[0].score, 25.0);
        QCOMPARE(int(s.ofTopic(QStringLiteral("Saatler")).size()), 1);

        const std::optional<results::SheetStats> st = book->sheetStats(fractions.code);
        QVERIFY(st);
        QCOMPARE(st->resultCount, 3);
        QCOMPARE(st->questions[0].right, 2); // Ayşe's second try and Çağrı
        QCOMPARE(st->questions[0].wrong, 1); // Ayşe's first
        QCOMPARE(st->questions[1].wrong, 1);
        QCOMPARE(st->questions[3].empty, 1);
        QCOMPARE(st->mostMissed(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(dialogs.log.isEmpty());
    }

    void unfitResultsAreRefused_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("said");
        QTest::newRow("no pupil") << 3 << "" << 3 << "öğrencisi";
        QTest::newRow("fewer answers than questions") << 2 << "Ali" << 3 << "3 soru var, sonuçta 2";
        QTest::newRow("the book knows the sheet with 3 questions") << 4 << "Ali" << 4 << "3 soruyla";
    }
    void unfitResultsAreRefused()
    {
        QFETCH(int, answers);
        QFETCH(QString, pupil);
        QFETCH(int, questions);
        QFETCH(QString, said);
        ScriptedDialogs dialogs;
        auto book = openBook(dialogs, QStringLiteral("ret-%1.sqlite").arg(QTest::currentDataTag()));
        const auto three = sheetOf(QStringLiteral("RET1"), QStringLiteral("Kesirler"), 3, QDate(2026, 3, 2));
        QCOMPARE(book->record(results::paperResult({}, QStringLiteral("Veli"), three, {}, {}, 1)),
                 results::Recorded::Written);
        results::Result r = results::paperResult({}, pupil, three, {}, {}, 2);
        r.sheet.questionCount = questions;
        r.answers.resize(size_t(answers));
        for (int i = 0; i < answers; ++i)
            r.answers[size_t(i)].number = i + 1;
        QString why;
        QCOMPARE(book->record(r, &why), results::Recorded::Refused);
        QVERIFY2(why.contains(said), qPrintable(why));
        QCOMPARE(book->waitingCount(), 0);
        QCOMPARE(book->pupilSeries(QString(), QStringLiteral("Veli")).points.size(), size_t(1));
    }

    void earlierBooksAreBroughtUpToDate_data()
    {
        QTest::addColumn<int>("version");
        for (int v = 0; v < results::schema::latest(); ++v)
            QTest::addRow("from version %d", v) << v;
    }
    void earlierBooksAreBroughtUpToDate()
    {
        QFETCH(int, version);
        const QString file = m_dir.filePath(QStringLiteral("eski-%1.sqlite").arg(version));
        QVERIFY(makeOldBook(file, version));
        ScriptedDialogs dialogs;
        {
            results::Location where;
            where.file = file;
            auto book = results::ResultsBook::open(where, dialogs);
            QCOMPARE(book->state(), results::BookState::Open);
            if (version >= 1) {
                const results::PupilSeries s = book->pupilSeries(QStringLiteral("4-A"), QStringLiteral("Ayşe Yılmaz"));
                QCOMPARE(int(s.points.size()), 1);
                QCOMPARE(s.points[0].score, 50.0);
                QCOMPARE(s.points[0].seconds, -1);
            }
            results::Result r = results::paperResult(QStringLiteral("4-A"), QStringLiteral("Ayşe Yılmaz"),
                                                     sheetOf(QStringLiteral("YENI-1"), QStringLiteral("Saatler"), 2,
                                                             QDate(2026, 3, 3)),
                                                     {}, {}, 1772500000);
            r.source = results::Source::Game;
            r.points = 70;
            QCOMPARE(book->record(r), results::Recorded::Written);
            const results::PupilSeries s = book->pupilSeries(QStringLiteral("4-A"), QStringLiteral("Ayşe Yılmaz"));
            QCOMPARE(s.points.back().points, 70);
        }
        QCOMPARE(fileVersion(file), results::schema::latest());
        QVERIFY(dialogs.log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestResultsBook)
#include "tst_results_book.moc"
