// A program of the tests that writes results into a results book as fast as
// it can: `results-writer WHERE PUPIL COUNT [SHEETS]` records COUNT paper
// results of PUPIL, on sheets W-1 to W-SHEETS in turn (default: one sheet per
// result, W-PUPIL-1, ...), each right but its own number's question, and
// prints "kept N" after each result is in the book. Dialogs go to standard
// error. Exit code 0 when all were kept, 1 when one was not.

#include "core/platform.h"
#include "core/results/book.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class ErrorDialogs : public Dialogs
{
public:
    bool question(const QString &, const QString &text) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return false;
    }
    QString input(const QString &, const QString &prompt, const QString &) override
    {
        std::fprintf(stderr, "input: %s\n", qPrintable(prompt));
        return QString();
    }
    void notice(const QString &, const QString &text) override { std::fprintf(stderr, "notice: %s\n", qPrintable(text)); }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: results-writer WHERE PUPIL COUNT [SHEETS]\n");
        return 2;
    }
    QString error;
    const std::optional<results::Location> where = results::Location::parse(args.at(1), error);
    if (!where) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const QString pupil = args.at(2);
    const int count = args.at(3).toInt();
    const int sheets = args.size() > 4 ? args.at(4).toInt() : 0;
    ErrorDialogs dialogs;
    auto book = results::ResultsBook::open(*where, dialogs);
    for (int i = 1; i <= count; ++i) {
        results::SheetFacts sheet;
        sheet.code = sheets > 0 ? QStringLiteral("W-%1").arg((i - 1) % sheets + 1) : QStringLiteral("W-%1-%2").arg(pupil).arg(i);
        sheet.topic = QStringLiteral("Kesirler");
        sheet.kind = QStringLiteral("Toplama");
        sheet.madeOn = QDate(2026, 3, 2);
        sheet.questionCount = 40;
        const results::Result r =
            results::paperResult(QStringLiteral("4-A"), pupil, sheet, {(i - 1) % 40 + 1}, {}, 1772400000 + i);
        if (book->record(r) != results::Recorded::Written) {
            std::fprintf(stderr, "result %d not written\n", i);
            return 1;
        }
        std::printf("kept %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
