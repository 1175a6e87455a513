// What the results book costs with a full year of a class in it: 30 pupils ×
// 330 sheets of 40 questions (9,900 results, 396,000 answers) in an SQLite
// file. Prints the time to open the book, the class table, a pupil's series,
// a sheet's statistics and one paper result kept (medians), and how much the
// process's memory grew with the book open and read.
//   sorulik-bench-results [FILE]   (default: a file in a temporary folder)

#include "core/platform.h"
#include "core/results/book.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// With these, fill() writes 9,900 results of 40 answers each; kRuns is the number of timed repeats
// per measurement.
constexpr int kPupils = 30;
constexpr int kSheets = 330;
constexpr int kQuestions = 40;
constexpr int kRuns = 15;

// Dialogs that never block: every question is answered no, every input takes the proposed text,
// notices vanish and errors go to stderr.
class NoDialogs : public Dialogs
{
public:
    bool question(const QString &, const QString &) override { return false; }
    QString input(const QString &, const QString &, const QString &proposed) override { return proposed; }
    void notice(const QString &, const QString &) override {}
    void error(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

// Reads the VmRSS line of /proc/self/status, e.g. "VmRSS:   52344 kB" gives 52344. Where the file
// is missing or has no such line, -1 is returned.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Sheets cycle through five topics: sheet 7 gets the third, sheet 10 the first.
QString topicOf(int sheet)
{
    static const char *const topics[] = {"Kesirler", "Dört İşlem", "Saatler", "Ölçüler", "Ondalık Sayılar"};
    return QString::fromUtf8(topics[sheet % 5]);
}

// Fills the book in one transaction, as many sessions of marking would have.
bool fill(const QString &file)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        // Each step runs only while everything before it succeeded. The first failure skips the
        // rest and fill() returns false without COMMIT.
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("BEGIN"));
        ok = ok && q.exec(QStringLiteral("INSERT INTO classes (id, name) VALUES (1, '4-A')"));
        for (int p = 1; ok && p <= kPupils; ++p) {
            q.prepare(QStringLiteral("INSERT INTO pupils (id, class_id, name, position) VALUES (?, 1, ?, ?)"));
            q.addBindValue(p);
            q.addBindValue(QStringLiteral("Öğrenci %1").arg(p));
            q.addBindValue(p - 1);
            ok = q.exec();
        }
        for (int s = 1; ok && s <= kSheets; ++s) {
            q.prepare(QStringLiteral("INSERT INTO sheets (id, code, topic, kind, made_on, question_count) VALUES (?, ?, ?, "
                                     "'Toplama', ?, ?)"));
            q.addBindValue(s);
            // Codes padded to four digits: sheet 7 becomes "KOD0007".
            q.addBindValue(QStringLiteral("KOD%1").arg(s, 4, 10, QLatin1Char('0')));
            q.addBindValue(topicOf(s));
            q.addBindValue(QDate(2025, 9, 1).addDays(s).toString(Qt::ISODate));
            q.addBindValue(kQuestions);
            ok = q.exec();
        }
        QSqlQuery result(db), answer(db);
        result.prepare(QStringLiteral("INSERT INTO results (id, pupil_id, sheet_id, source, taken_at, right_count, "
                                      "question_count) VALUES (?, ?, ?, 'paper', ?, ?, ?)"));
        answer.prepare(QStringLiteral("INSERT INTO answers (result_id, number, verdict) VALUES (?, ?, ?)"));
        int id = 0;
        // Result ids run sheet by sheet, pupil by pupil: id = (s - 1) * 30 + p, so sheet 2, pupil
        // 3 gets id 33. Each result's answers are inserted before the result row that counts them.
        for (int s = 1; ok && s <= kSheets; ++s)
            for (int p = 1; ok && p <= kPupils; ++p) {
                ++id;
                int right = 0;
                for (int n = 1; ok && n <= kQuestions; ++n) {
                    // 7 and 9 share no factor, so exactly one n in every nine consecutive ones is
                    // wrong: 4 or 5 of the 40. For sheet 1, pupil 1, n = 2 is wrong (14 + 3 + 1 =
                    // 18).
                    const bool wrong = (n * 7 + p * 3 + s) % 9 == 0;
                    right += !wrong;
                    answer.addBindValue(id);
                    answer.addBindValue(n);
                    answer.addBindValue(wrong ? QStringLiteral("wrong") : QStringLiteral("right"));
                    ok = answer.exec();
                }
                result.addBindValue(id);
                result.addBindValue(p);
                result.addBindValue(s);
                // Each sheet is taken one day after the previous one, and pupils on the same sheet
                // one second apart.
                result.addBindValue(1756684800 + s * 86400 + p);
                result.addBindValue(right);
                result.addBindValue(kQuestions);
                ok = ok && result.exec();
            }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

// Runs f kRuns times with the run index, and gives the middle of the sorted timings. With 15 runs
// that is the 8th fastest, so a few slow runs do not move it.
template <class F>
double medianMs(F &&f)
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        f(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // An argument names a file to use; without one the file lives in the temporary folder and goes
    // with it at exit.
    const QString file = app.arguments().value(1, dir.filePath(QStringLiteral("sonuclar.sqlite")));
    NoDialogs dialogs;
    results::Location where;
    where.file = file;
    // An existing file is used as it stands, neither refilled nor checked. The book is opened and
    // let go at once so the file has its tables before fill() writes rows into them by plain SQL.
    if (!QFile::exists(file)) {
        results::ResultsBook::open(where, dialogs).reset(); // the schema
        if (!fill(file)) {
            std::fprintf(stderr, "the book could not be filled\n");
            return 1;
        }
    }
    // Memory is sampled before the timed opening and after all reads and writes.
    const long before = residentKib();
    QElapsedTimer opening;
    opening.start();
    auto book = results::ResultsBook::open(where, dialogs);
    const double openMs = double(opening.nsecsElapsed()) / 1e6;
    size_t cells = 0;
    const double tableMs = medianMs([&](int) {
        const results::ClassTable t = book->classTable(QStringLiteral("4-A"));
        cells = t.rows.size() * t.sheets.size();
    });
    size_t points = 0;
    // Run i asks for pupil i % 30 + 1, so the 15 runs read pupils 1 to 15.
    const double seriesMs = medianMs([&](int i) {
        points = book->pupilSeries(QStringLiteral("4-A"), QStringLiteral("Öğrenci %1").arg(i % kPupils + 1)).points.size();
    });
    const double statsMs =
        medianMs([&](int i) { book->sheetStats(QStringLiteral("KOD%1").arg(i * 20 + 1, 4, 10, QLatin1Char('0'))); });
    // Each run records a new paper sheet KAGIT-i, so the runs write distinct sheets.
    const double recordMs = medianMs([&](int i) {
        results::SheetFacts sheet{QStringLiteral("KAGIT-%1").arg(i), QStringLiteral("Kesirler"), QStringLiteral("Toplama"),
                                  QDate(2026, 6, 1), kQuestions};
        if (book->record(results::paperResult(QStringLiteral("4-A"), QStringLiteral("Öğrenci 1"), sheet, {1, 7, 12}, {},
                                              1780000000 + i)) != results::Recorded::Written)
            std::fprintf(stderr, "a result was not written\n");
    });
    const long after = residentKib();
    std::printf("results book: %d pupils x %d sheets x %d questions (%s, %.1f MiB)\n", kPupils, kSheets, kQuestions,
                qPrintable(file), double(QFileInfo(file).size()) / 1048576.0);
    std::printf("%-40s %10.1f ms\n", "open", openMs);
    std::printf("%-40s %10.1f ms  (%zu cells)\n", "class table", tableMs, cells);
    std::printf("%-40s %10.1f ms  (%zu results)\n", "a pupil's series", seriesMs, points);
    std::printf("%-40s %10.1f ms\n", "a sheet's statistics", statsMs);
    std::printf("%-40s %10.2f ms\n", "one paper result kept (40 questions)", recordMs);
    // The growth is printed in MiB from the KiB difference; where VmRSS cannot be read, both
    // samples are -1.
    std::printf("%-40s %10.1f MiB\n", "memory grown with the book open and read", double(after - before) / 1024.0);
    return 0;
}
