// Exact draws of the rhythmic counting sheet: each sheet is drawn a second
// time from the same seed by a reference written from the row rules; both
// must give the same terms and leave the random source in the same state.

#include "core/random.h"
#include "testsupport.h"
#include "topics/ritmik/generators.h"

#include <QtTest>

#include <set>

using namespace ritmik;

namespace {

// Replays generate() against a reference draw written from the row rules. For each data row and
// each of eight seeds, a copy of the random source taken before the press feeds refRows, which
// draws the 25 rows with the same calls in the same order. The sheet's first 75 entries must match
// the reference, and entry 75 must be empty. Both sources must also end in the same state, so any
// extra, missing or reordered draw fails. refRows records each branch it takes in a shared set,
// which the test checks after all seeds.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2010, 31337, 99991, 4000000000u};

using Seen = std::set<QString>;

// Left to right: the multiple first, then the free offset.
qint64 refFirstTerm(RandomSource &r, int W, int s, bool up, bool multiple)
{
    qint64 t;
    // Upward starts are among the first W / s / 3 multiples of s; for W 100 and s 2 that is
    // (Rastgele(16) + 1) * 2. Downward starts take the upper half of the multiples that fit in W;
    // for W 100 and s 10, (W / s) / 2 is 5 and the factor runs 6 to 10, giving 60 to 100.
    if (up)
        t = qint64(r.Rastgele(W / s / 3) + 1) * s;
    else
        t = qint64(r.Rastgele((W / s) / 2) + (W / s) / 2 + 1) * s;
    // A free start adds an offset of 1 to s, drawn after the multiple. A multiples-only row skips
    // this draw, so the number of draws per row depends on the form.
    if (!multiple)
        t += r.Rastgele(s) + 1;
    return t;
}

// For each of 25 rows: a step, then a direction and a form only when the item is Karisik, then a
// first term. Only the first term is redrawn while it equals either of the two previous starts.
// prev1 and prev2 start at 0, which no start can equal, since every start is at least s.
QStringList refRows(RandomSource &r, const std::array<bool, 10> &sel, int W, Direction direction, NumberForm form, Seen &seen)
{
    QStringList out;
    qint64 prev1 = 0;
    qint64 prev2 = 0;
    for (int q = 1; q <= 25; ++q) {
        // Steps are drawn from 1 to 10 and redrawn until a ticked one comes up. Each rejected draw
        // still advances the source, so the reference must reject in the same way.
        int s = r.Rastgele(10) + 1;
        while (!sel[size_t(s - 1)])
            s = r.Rastgele(10) + 1;
        bool up = direction == Direction::ForwardOnly;
        // A fixed direction spends no draw. Karisik spends one, and 1 means up; the form below
        // works the same way.
        if (direction == Direction::Karisik)
            up = r.Rastgele(2) == 1;
        bool multiple = form == NumberForm::MultiplesOnly;
        if (form == NumberForm::Karisik)
            multiple = r.Rastgele(2) == 1;
        qint64 t = refFirstTerm(r, W, s, up, multiple);
        // In every data row, each direction and form gives at least three candidate starts, so the
        // two excluded values never leave this loop without a way out.
        while (t == prev1 || t == prev2) {
            seen.insert("first term drawn again");
            t = refFirstTerm(r, W, s, up, multiple);
        }
        // Labels collect across all seeds into the test's set. sheetReplayed requires each label
        // listed in its data row to appear at least once.
        seen.insert(QString(up ? "up" : "down") + (multiple ? " multiple" : " free"));
        const qint64 d = up ? s : -s;
        // Row q adds t, t + d and t + 2d in order, so it fills positions 3(q - 1) to 3q - 1 of the
        // 75 compared entries.
        out << QString::number(t) << QString::number(t + d) << QString::number(t + 2 * d);
        prev2 = prev1;
        prev1 = t;
    }
    return out;
}

// Maps 1-based step numbers to the ten flags, entry k - 1 for step k. An empty list leaves all ten
// false.
std::array<bool, 10> steps(std::initializer_list<int> ticked)
{
    std::array<bool, 10> s{};
    for (int k : ticked)
        s[size_t(k - 1)] = true;
    return s;
}

} // namespace

class TestRitmikDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the ticked steps, both number fields as text, the direction, the form and the
    // branch labels that must be reached over the eight seeds.
    void sheetReplayed_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("smallest");
        QTest::addColumn<QString>("largest");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<NumberForm>("form");
        QTest::addColumn<Seen>("branches");
        const QString again = QStringLiteral("first term drawn again");
        QTest::newRow("all steps, mixed directions and starts")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "0" << "100" << Direction::Karisik << NumberForm::Karisik
            << Seen{"up multiple", "up free", "down multiple", "down free"};
        // Span 80 with 8'er going up leaves only the starts 8, 16 and 24, so repeats of the two
        // previous starts come up and force redraws.
        QTest::newRow("3'er 8'er, up, multiples, retries")
            << QList<int>{3, 8} << "5" << "85" << Direction::ForwardOnly << NumberForm::MultiplesOnly
            << Seen{"up multiple", again};
        QTest::newRow("7'şer, down, mixed starts")
            << QList<int>{7} << "0" << "300" << Direction::BackwardOnly << NumberForm::Karisik
            << Seen{"down multiple", "down free"};
        QTest::newRow("1'er 2'şer, up, mixed starts, small span")
            << QList<int>{1, 2} << "0" << "20" << Direction::ForwardOnly << NumberForm::Karisik
            << Seen{"up multiple", "up free", again};
        // Span 90 with 10'ar gives upward starts 10 to 30 and downward starts 50 to 80. With so
        // few candidates, redraws occur.
        QTest::newRow("10'ar, 0 and 90, mixed, retries")
            << QList<int>{10} << "0" << "90" << Direction::Karisik << NumberForm::MultiplesOnly
            << Seen{"up multiple", "down multiple", again};
    }
    void sheetReplayed()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, smallest);
        QFETCH(QString, largest);
        QFETCH(Direction, direction);
        QFETCH(NumberForm, form);
        QFETCH(Seen, branches);
        Options o;
        for (int k : ticked)
            o.steps[size_t(k - 1)] = true;
        o.smallest = smallest;
        o.largest = largest;
        // Direction and form are stored as the item text at the enum's index, so the enum order
        // must match directionItems() and formItems().
        o.direction = directionItems().at(int(direction));
        o.form = formItems().at(int(form));
        // The reference needs only the span. These data rows have no blanks, so toInt reads the
        // fields as they are.
        const int W = largest.toInt() - smallest.toInt();
        Seen seen;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            // replay is taken from rng before the press, so the reference starts drawing from the
            // same point.
            RandomSource replay = rng;
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, o, dialogs);
            QVERIFY(s.has_value());
            // The equal end states checked below show that generate made no draws beyond the
            // reference's.
            QCOMPARE(s->SoruMetinleri.field(0).mid(0, 75), refRows(replay, o.steps, W, direction, form, seen));
            QCOMPARE(s->SoruMetinleri(0, 75), QString());
            QCOMPARE(rng.state(), replay.state());
        }
        // This is checked after all seeds, because a single seed need not reach every branch.
        for (const QString &b : branches)
            QVERIFY2(seen.count(b), qPrintable(b));
    }

    // The rows alone draw the same as a press that passes its checks.
    void rowsAloneSameAsPress()
    {
        RandomSource a;
        a.seed(99);
        RandomSource b = a;
        Options o;
        o.steps = steps({4, 6});
        ScriptedDialogs dialogs;
        const std::optional<Sheet> s = generate(a, o, dialogs);
        // rows() is given span 100, and the direction and form are read back from the Options
        // text. Its table must equal the whole sheet, and the source must end in the same state.
        QCOMPARE(rows(b, o.steps, 100, directionFromText(o.direction), formFromText(o.form)), s->SoruMetinleri);
        QCOMPARE(a.state(), b.state());
    }
};

QTEST_GUILESS_MAIN(TestRitmikDrawOrder)
#include "tst_ritmik_draworder.moc"
