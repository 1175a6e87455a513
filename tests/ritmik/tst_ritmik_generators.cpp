// What a rhythmic counting sheet promises: the checks and their messages, the
// step and direction of every row, first terms that do not repeat the two
// rows before them, positive downward rows, and an end to every press.

#include "core/errors.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/ritmik/generators.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace ritmik;

namespace {

// Checks generate() from the outside, without replaying its draws. A failed check must give
// exactly one notice and leave the random source untouched, and an unconvertible field must throw
// ConversionError. A press that passes must give 25 valid rows in entries 0 to 74, with entry 75
// empty. The helpers read each row back through entryIndex as three integers, which must form an
// arithmetic sequence. rows() then checks each row's step, direction, start range and positivity
// across eight seeds, and that its start differs from the two before it. The exhausted cases check
// that a press still ends when the two previous rows can use up every candidate start.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2010, 31337, 99991, 4000000000u};

using Steps = std::array<bool, 10>;

Steps steps(std::initializer_list<int> ticked)
{
    Steps s{};
    for (int k : ticked)
        s[size_t(k - 1)] = true;
    return s;
}

// Builds Options from 1-based ticked steps, both fields as raw text, and a direction and form
// stored as the item text at the enum's index. Both direction and form default to Karisik.
Options options(std::initializer_list<int> ticked, const QString &smallest, const QString &largest,
                Direction direction = Direction::Karisik, NumberForm form = NumberForm::Karisik)
{
    Options o;
    o.steps = steps(ticked);
    o.smallest = smallest;
    o.largest = largest;
    o.direction = directionItems().at(int(direction));
    o.form = formItems().at(int(form));
    return o;
}

// A parsed row is valid only when all three entries are exact integers and t[1] - t[0] equals t[2]
// - t[1]. step() is that common difference, and it is negative for a downward row.
struct Row
{
    bool valid = false;
    qint64 t[3] = {0, 0, 0};
    qint64 step() const { return t[1] - t[0]; }
};

// Clears ok unless printing the value gives back the exact text. Leading zeros, a plus sign or
// surrounding blanks such as " 12" therefore make an entry invalid.
qint64 number(const QString &text, bool &ok)
{
    const qint64 v = text.toLongLong(&ok);
    ok = ok && QString::number(v) == text;
    return v;
}

// Reads question q's three entries through entryIndex, so the test assumes nothing about the table
// layout.
Row row(const QuestionTable &table, int q)
{
    Row r;
    bool ok[3];
    for (int i = 0; i < 3; ++i)
        r.t[i] = number(table(0, entryIndex(q, i)), ok[i]);
    r.valid = ok[0] && ok[1] && ok[2] && r.t[2] - r.t[1] == r.t[1] - r.t[0];
    return r;
}

// Shows row q's raw texts in failure messages, so a bad row appears exactly as it was written.
QString describe(const QuestionTable &table, int q)
{
    return QStringLiteral("row %1: %2 %3 %4")
        .arg(q)
        .arg(table(0, entryIndex(q, 0)), table(0, entryIndex(q, 1)), table(0, entryIndex(q, 2)));
}

} // namespace

class TestRitmikGenerators : public QObject
{
    Q_OBJECT
private slots:
    // options() indexes these lists by enum value, so the item order checked here is the order it
    // relies on.
    void listsAndCaptions()
    {
        QCOMPARE(directionItems(), QStringList({"Sadece ileri say", "Sadece geri say", "Karışık say"}));
        QCOMPARE(formItems(), QStringList({"Sadece katlar olsun", "Karışık olsun"}));
        QCOMPARE(stepCaptions(), QStringList({"1'er", "2'şer", "3'er", "4'er", "5'er", "6'şar", "7'şer", "8'er",
                                              "9'ar", "10'ar"}));
    }

    // At most one message per press, the first failing check's; nothing is drawn.
    void failedChecks_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::addColumn<QString>("message");
        QTest::newRow("no step ticked") << options({}, "0", "100") << NoStepChosenMessage;
        // With no step ticked, the step notice wins even though smallest -5 and span 8 would also
        // fail.
        QTest::newRow("no step ticked, smallest -5, span too small")
            << options({}, "-5", "3") << NoStepChosenMessage;
        QTest::newRow("smallest -5") << options({2, 3}, "-5", "100") << SmallestNumberMessage;
        // Smallest -5 wins over the span that is too small, so the smallest check comes before the
        // largest check.
        QTest::newRow("smallest -5 and span too small") << options({10}, "-5", "3") << SmallestNumberMessage;
        // Span 70 fails with 10'ar, while 80 passes in checksPass, so the span must be at least
        // eight times the step.
        QTest::newRow("only 10'ar, 0 and 70") << options({10}, "0", "70") << LargestNumberMessage;
        // The largest ticked step sets the threshold: 79 would be enough for 1'er but not for
        // 10'ar.
        QTest::newRow("1'er and 10'ar, 0 and 79: the largest step counts")
            << options({1, 10}, "0", "79") << LargestNumberMessage;
        // Only the span counts: 50 to 57 spans 7, one short of the 8 that 1'er needs.
        QTest::newRow("only 1'er, 50 and 57") << options({1}, "50", "57") << LargestNumberMessage;
        // A largest value below the smallest gives a negative span and gets the same message.
        QTest::newRow("largest below smallest") << options({1}, "60", "10") << LargestNumberMessage;
    }
    void failedChecks()
    {
        QFETCH(Options, opts);
        QFETCH(QString, message);
        RandomSource rng;
        rng.seed(42);
        // The state is captured so the test can show that a failed check spends no draw at all.
        const uint64_t before = rng.state();
        ScriptedDialogs dialogs;
        const std::optional<Sheet> s = generate(rng, opts, dialogs);
        QVERIFY(!s.has_value());
        QCOMPARE(dialogs.log, QStringList{"notice:" + message});
        QCOMPARE(rng.state(), before);
    }

    void checksPass_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::newRow("only 10'ar, 0 and 80") << options({10}, "0", "80");
        QTest::newRow("only 1'er, 0 and 8") << options({1}, "0", "8");
        QTest::newRow("smallest 0, default fields") << options({5}, "0", "100");
        // Blanks around the numbers are accepted. Span 90 is well above the 24 that 3'er needs.
        QTest::newRow("blanks around the numbers") << options({3}, " 10 ", " 100");
    }
    void checksPass()
    {
        QFETCH(Options, opts);
        RandomSource rng;
        rng.seed(7);
        ScriptedDialogs dialogs;
        const std::optional<Sheet> s = generate(rng, opts, dialogs);
        QVERIFY(s.has_value());
        QVERIFY(dialogs.log.isEmpty());
        for (int q = 1; q <= RowCount; ++q)
            QVERIFY2(row(s->SoruMetinleri, q).valid, qPrintable(describe(s->SoruMetinleri, q)));
        // Only entries 0 to 74 carry terms; entry 75 is left empty.
        QVERIFY(s->SoruMetinleri(0, 75).isEmpty());
    }

    // The first check's message comes before the numbers are read; a number
    // that is not one ends the press with the conversion error.
    void conversionError_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::addColumn<QStringList>("messages");
        // An empty field also fails to convert. It throws with no notice logged.
        QTest::newRow("largest empty") << options({2}, "0", "") << QStringList();
        QTest::newRow("smallest not a number") << options({2}, "a", "100") << QStringList();
        QTest::newRow("no step ticked, largest not a number")
            << options({}, "0", "1O0") << QStringList{"notice:" + NoStepChosenMessage};
        Options noItem = options({2}, "0", "100");
        // Direction text that matches no item in directionItems() throws ConversionError instead
        // of falling back to a default.
        noItem.direction = QStringLiteral("Karisik say");
        QTest::newRow("direction that is no item") << noItem << QStringList();
    }
    void conversionError()
    {
        QFETCH(Options, opts);
        QFETCH(QStringList, messages);
        RandomSource rng;
        rng.seed(1);
        const uint64_t before = rng.state();
        ScriptedDialogs dialogs;
        QVERIFY_THROWS_EXCEPTION(ConversionError, generate(rng, opts, dialogs));
        QCOMPARE(dialogs.log, messages);
        // Even when the press throws, no draw has been made.
        QCOMPARE(rng.state(), before);
    }

    // Steps, directions, starts and positivity of every row, across seeds.
    void rows_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::newRow("all steps, 0 to 100, mixed") << options({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "0", "100");
        QTest::newRow("2'şer 5'er 9'ar, 0 to 500, up, multiples")
            << options({2, 5, 9}, "0", "500", Direction::ForwardOnly, NumberForm::MultiplesOnly);
        QTest::newRow("3'er 7'şer, 0 to 100, down, mixed starts")
            << options({3, 7}, "0", "100", Direction::BackwardOnly, NumberForm::Karisik);
        QTest::newRow("10'ar, 0 to 80, down, free starts")
            << options({10}, "0", "80", Direction::BackwardOnly, NumberForm::Karisik);
        QTest::newRow("1'er, 0 to 9999, up, free starts")
            << options({1}, "0", "9999", Direction::ForwardOnly, NumberForm::Karisik);
        QTest::newRow("6'şar 8'er, 50 to 150, mixed: only the span counts")
            << options({6, 8}, "50", "150", Direction::Karisik, NumberForm::Karisik);
        QTest::newRow("4'er, 0 to 32, down, multiples")
            << options({4}, "0", "32", Direction::BackwardOnly, NumberForm::MultiplesOnly);
    }
    void rows()
    {
        QFETCH(Options, opts);
        // Blanks are trimmed as the generator accepts them. Only the span enters the start bounds
        // below, never the smallest value.
        const int W = opts.largest.trimmed().toInt() - opts.smallest.trimmed().toInt();
        std::set<QString> seen;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, opts, dialogs);
            QVERIFY(s.has_value());
            // Zero is never a start, so rows 1 and 2 compare against values they cannot hit.
            qint64 prev[2] = {0, 0};
            for (int q = 1; q <= RowCount; ++q) {
                const Row r = row(s->SoruMetinleri, q);
                const QString what = describe(s->SoruMetinleri, q);
                QVERIFY2(r.valid, qPrintable(what));
                const qint64 step = qAbs(r.step());
                QVERIFY2(step >= 1 && step <= 10 && opts.steps[size_t(step - 1)], qPrintable(what));
                const bool up = r.step() > 0;
                seen.insert(up ? "up" : "down");
                if (directionFromText(opts.direction) == Direction::ForwardOnly)
                    QVERIFY2(up, qPrintable(what));
                if (directionFromText(opts.direction) == Direction::BackwardOnly)
                    QVERIFY2(!up, qPrintable(what));
                // Every number is a multiple of 1: only larger steps tell the starts apart.
                const bool multiple = r.t[0] % step == 0;
                if (step > 1)
                    seen.insert(multiple ? "multiple" : "free");
                if (formFromText(opts.form) == NumberForm::MultiplesOnly)
                    QVERIFY2(multiple, qPrintable(what));
                // For W 100 and step 7, W / step / 3 is 4, so an upward start lies between 7 and 4
                // * 7 + 7 = 35.
                if (up) {
                    // From s to the top of the (W/s/3)-th multiple plus a free offset.
                    QVERIFY2(r.t[0] >= step && r.t[0] <= (W / step / 3) * step + step, qPrintable(what));
                } else {
                    // The third term of a downward row must stay positive. For W 100 and step 10,
                    // the start must lie in 41 to 110: multiples 60 to 100 plus a free offset of
                    // up to 10.
                    QVERIFY2(r.t[2] > 0, qPrintable(what));
                    QVERIFY2(r.t[0] > W / 2 - step && r.t[0] <= W + step, qPrintable(what));
                }
                // No start may equal either of the two previous starts.
                QVERIFY2(r.t[0] != prev[0] && r.t[0] != prev[1], qPrintable(what));
                prev[1] = prev[0];
                prev[0] = r.t[0];
            }
        }
        // Across eight seeds times 25 rows, Karisik must produce both directions.
        if (directionFromText(opts.direction) == Direction::Karisik)
            QVERIFY(seen.count("up") && seen.count("down"));
        // When 1'er is the only step, no start kind is recorded at all, so the form check is
        // skipped.
        const bool onlyOnes = std::count(opts.steps.begin(), opts.steps.end(), true) == 1 && opts.steps[0];
        if (formFromText(opts.form) == NumberForm::Karisik && !onlyOnes)
            QVERIFY(seen.count("multiple") && seen.count("free"));
    }

    // Only "2'şer", up, multiples, 0 and 100: t, t + 2, t + 4 with t even, 2 to 32.
    void evenStartsUpTo32()
    {
        std::set<qint64> starts;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, options({2}, "0", "100", Direction::ForwardOnly, NumberForm::MultiplesOnly), dialogs);
            for (int q = 1; q <= RowCount; ++q) {
                const Row r = row(s->SoruMetinleri, q);
                QVERIFY(r.valid && r.step() == 2);
                QVERIFY2(r.t[0] % 2 == 0 && r.t[0] >= 2 && r.t[0] <= 32, qPrintable(describe(s->SoruMetinleri, q)));
                starts.insert(r.t[0]);
            }
        }
        // W / 2 / 3 is 16, so all 16 even starts from 2 to 32 must appear across the seeds.
        QCOMPARE(starts.size(), size_t(16));
    }

    // Cases whose first terms can all be used up by the two rows before: the
    // press ends, the first two rows still differ, and every row is one of
    // the case's own first terms.
    void exhaustedFirstTermsEnd_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::addColumn<QList<qint64>>("firstTerms");
        // 10'ar with span 80 going up gives W / s / 3 = 2 starts, 10 and 20.
        QTest::newRow("only 10'ar, 0 and 80, up, multiples")
            << options({10}, "0", "80", Direction::ForwardOnly, NumberForm::MultiplesOnly) << QList<qint64>{10, 20};
        QTest::newRow("only 1'er, 0 and 8, up, multiples")
            << options({1}, "0", "8", Direction::ForwardOnly, NumberForm::MultiplesOnly) << QList<qint64>{1, 2};
        // 1'er has a free offset of exactly 1, so the multiples 1 and 2 become 2 and 3, and the
        // union of starts is 1 to 3.
        QTest::newRow("only 1'er, 0 and 8, up, free starts")
            << options({1}, "0", "8", Direction::ForwardOnly, NumberForm::Karisik) << QList<qint64>{1, 2, 3};
        // Going up gives 1 to 3. Going down, (8 / 1) / 2 is 4, giving multiples 5 to 8 and free
        // starts 6 to 9, so 4 never occurs.
        QTest::newRow("only 1'er, 20 and 28, mixed")
            << options({1}, "20", "28", Direction::Karisik, NumberForm::Karisik) << QList<qint64>{1, 2, 3, 5, 6, 7, 8, 9};
        // 5'er gives 80 / 5 / 3 = 5 starts, 5 to 25, and 10'ar adds only 10 and 20.
        QTest::newRow("5'er and 10'ar, 0 and 80, up, multiples")
            << options({5, 10}, "0", "80", Direction::ForwardOnly, NumberForm::MultiplesOnly)
            << QList<qint64>{5, 10, 15, 20, 25};
    }
    void exhaustedFirstTermsEnd()
    {
        QFETCH(Options, opts);
        QFETCH(QList<qint64>, firstTerms);
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, opts, dialogs);
            QVERIFY(s.has_value());
            for (int q = 1; q <= RowCount; ++q) {
                const Row r = row(s->SoruMetinleri, q);
                QVERIFY2(r.valid && firstTerms.contains(r.t[0]), qPrintable(describe(s->SoruMetinleri, q)));
                QVERIFY(r.t[2] > 0);
            }
            // At least two starts exist in every case, so the redraw for row 2 always has a
            // different value to reach.
            QVERIFY(row(s->SoruMetinleri, 1).t[0] != row(s->SoruMetinleri, 2).t[0]);
        }
    }

    // Only "10'ar", 0 and 80, up, multiples: the candidates are 10 and 20.
    // Row 2 is redrawn until it differs from row 1; from row 3 on both are
    // taken by the two rows before, so the first draw stands.
    void exhaustedCaseDraws()
    {
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            RandomSource ref = rng;
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s =
                generate(rng, options({10}, "0", "80", Direction::ForwardOnly, NumberForm::MultiplesOnly), dialogs);
            qint64 prev[2] = {0, 0};
            QStringList expected;
            for (int q = 1; q <= RowCount; ++q) {
                // Step draws repeat until 10, the only ticked step, comes up. The empty body only
                // spends the rejected draws.
                while (ref.Rastgele(10) + 1 != 10) {
                }
                // Going up with multiples only spends no direction or form draw, so the start is
                // one draw giving 10 or 20.
                qint64 t = (ref.Rastgele(2) + 1) * 10;
                // The zeros that prev starts with count here too: rows 1 and 2 see {0} or {0, t},
                // never {10, 20}.
                const bool exhausted = std::set<qint64>{prev[0], prev[1]} == std::set<qint64>{10, 20};
                while (!exhausted && (t == prev[0] || t == prev[1]))
                    t = (ref.Rastgele(2) + 1) * 10;
                expected << QString::number(t) << QString::number(t + 10) << QString::number(t + 20);
                prev[1] = prev[0];
                prev[0] = t;
            }
            QCOMPARE(s->SoruMetinleri.field(0).mid(0, 75), expected);
            // Equal end states show that generate spent exactly the draws modelled here, including
            // every rejected step.
            QCOMPARE(rng.state(), ref.state());
        }
    }
};

QTEST_GUILESS_MAIN(TestRitmikGenerators)
#include "tst_ritmik_generators.moc"
