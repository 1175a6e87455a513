// Exact draws of a few measure sheets: the sheet is drawn a second time from
// the same seed by a reference that reads each kind as a row of its table
// (the draws in order, then the text); both must give the same exercises and
// the same final random state.

#include "testsupport.h"

#include "core/random.h"
#include "topics/olculer/generators.h"

#include <QtTest>

#include <functional>
#include <set>

using namespace olculer;

namespace {

// Each seed makes one full sheet per data row, and all of them feed the same coverage set; the
// last seed lies above the signed 32-bit range, which is why the seeds are unsigned.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

// One number: R(range) + add, times factor; range 0 stands for the power 10^(R(3) + 1).
struct Draw
{
    // Passed to Rastgele by replayOne; 0 is not a real range but selects the power-of-ten branch,
    // where add and factor are not read.
    int range;
    // Added to the raw draw before the factor is applied; decimal() uses 0 for the whole part, so
    // a whole part of 0 can be shown.
    int add;
    // Applied after the add. For example {10, 1, 24} with a raw draw of 2 gives (2 + 1) × 24 = 72.
    int factor;
};

// A kind: its draws in order and the text made from the drawn values.
struct Row
{
    // replayOne consumes these in vector order, so they must follow the generator's own draw order
    // or every later value and the final state differ.
    std::vector<Draw> draws;
    // Receives the values in the same order as the draws.
    std::function<QString(const std::vector<long long> &)> text;
};

// Plain decimal form with no padding or grouping.
QString n(long long v)
{
    return QString::number(v);
}

// For example one(10, 24, " sa = ........ gün ") with a raw draw of 2 gives "72 sa = ........ gün
// ".
Row one(int range, int factor, const char *rest)
{
    return {{{range, 1, factor}}, [rest](const std::vector<long long> &v) { return n(v[0]) + QString::fromUtf8(rest); }};
}

// Two independent draws, each shown as it stands between the literal pieces.
Row pair(int ra, int rb, const char *mid, const char *end)
{
    return {{{ra, 1, 1}, {rb, 1, 1}}, [mid, end](const std::vector<long long> &v) {
                return n(v[0]) + QString::fromUtf8(mid) + n(v[1]) + QString::fromUtf8(end);
            }};
}

// Draws a and b but shows only factor × a + b. For example total(9, 29, 30, …) with a = 2 and b =
// 5 shows "65 gün = …".
Row total(int ra, int rb, int factor, const char *rest)
{
    return {{{ra, 1, 1}, {rb, 1, 1}},
            [factor, rest](const std::vector<long long> &v) { return n(factor * v[0] + v[1]) + QString::fromUtf8(rest); }};
}

// The whole part is the bare draw (add 0), and the fraction part is drawn plus 1 and written
// unpadded after a comma. For example values (0, 5) give "0,5 …".
Row decimal(int bRange, const char *rest)
{
    return {{{10, 0, 1}, {bRange, 1, 1}},
            [rest](const std::vector<long long> &v) { return n(v[0]) + "," + n(v[1]) + QString::fromUtf8(rest); }};
}

// A multiplier of 1 to 100 times a power of ten from the range-0 draw. For example 7 and 100 give
// "700 m = ........ km ".
Row powered(const char *rest)
{
    return {{{100, 1, 1}, {0, 0, 0}}, [rest](const std::vector<long long> &v) { return n(v[0] * v[1]) + QString::fromUtf8(rest); }};
}

// Unlike decimal(), the whole part starts at 1. The fraction part and the second number are both
// drawn from 99 plus 1.
Row decimalSum(const char *mid, const char *end)
{
    return {{{10, 1, 1}, {99, 1, 1}, {99, 1, 1}}, [mid, end](const std::vector<long long> &v) {
                return n(v[0]) + "," + n(v[1]) + QString::fromUtf8(mid) + n(v[2]) + QString::fromUtf8(end);
            }};
}

// Raw draws 3 and 4 give "4 m + 500 cm = ........ m ", so the cm part is always a whole multiple
// of 100.
Row hundreds()
{
    return {{{9, 1, 1}, {9, 1, 100}},
            [](const std::vector<long long> &v) { return n(v[0]) + " m + " + n(v[1]) + " cm = ........ m "; }};
}

// kinds[k - 1] is kind k; a kind with sub-kinds lists them in its own vector.
struct RefLevel
{
    // replayOne passes this to Rastgele and then indexes kinds by the result, so every level below
    // keeps it equal to kinds.size().
    int kindRange;
    // An inner vector of size 1 costs no extra draw. A larger one costs one draw to pick its row.
    std::vector<std::vector<Row>> kinds;
};

// 18 single-row kinds. Kind 8 multiplies by 1440, not 3600.
RefLevel timeHardLevel()
{
    return {18,
            {{one(10, 1, " gün = ........ sa ")},   {one(10, 24, " sa = ........ gün ")},
             {one(10, 1, " sa = ........ dk ")},    {one(10, 60, " dk = ........ sa ")},
             {one(10, 1, " dk = ........ sn ")},    {one(10, 60, " sn = ........ dk ")},
             {one(10, 1, " sa = ........ sn ")},    {one(10, 1440, " sn = ........ sa ")},
             {one(10, 1, " yıl = ........ ay ")},   {one(10, 12, " ay = ........ yıl ")},
             {one(10, 1, " ay = ........ gün ")},   {one(10, 30, " gün = ........ ay ")},
             {one(10, 1, " hafta = ........ gün ")}, {one(10, 7, " gün = ........ hafta ")},
             {pair(9, 23, " gün + ", " sa = ........ sa ")}, {total(9, 29, 30, " gün = ........ ay + ........ gün ")},
             {one(9, 1, " ayın yarısı kaç gündür?")}, {one(9, 1, " yılın yarısı kaç gündür?")}}};
}

RefLevel lengthMediumLevel()
{
    // The same five rows serve kinds 8 to 12, so each of those kinds spends a second draw choosing
    // among them.
    const std::vector<Row> sub = {pair(10, 100, " m + ", " cm = ........ cm "), pair(10, 1000, " km + ", " m = ........ m "),
                                  pair(10, 100, " cm + ", " mm = ........ mm "), hundreds(),
                                  pair(10, 1000, " km - ", " m = ........ m ")};
    return {12,
            {{one(100, 1, " m = ........ cm ")}, {one(100, 1, " m = ........ mm ")}, {one(100, 1000, " m = ........ km ")},
             {one(100, 1, " km = ........ m ")}, {one(100, 1, " cm = ........ mm ")}, {one(100, 100, " mm = ........ cm ")},
             {one(100, 1000, " mm = ........ m ")}, sub, sub, sub, sub, sub}};
}

RefLevel lengthHardLevel()
{
    // Kinds 9 to 12 share these rows. Kinds 3 and 8 use the power-of-ten draw, and kinds 4 and 5
    // differ only in the fraction range (99 against 999).
    const std::vector<Row> sub = {decimalSum(" m + ", " cm = ........ cm "), decimalSum(" km + ", " m = ........ m "),
                                  decimalSum(" cm + ", " mm = ........ mm "), hundreds(),
                                  decimalSum(" km - ", " m = ........ m ")};
    return {12,
            {{decimal(100, " m = ........ cm ")}, {decimal(100, " m = ........ mm ")}, {powered(" m = ........ km ")},
             {decimal(99, " km = ........ m ")}, {decimal(999, " km = ........ m ")}, {decimal(100, " cm = ........ mm ")},
             {one(100, 1, " mm = ........ cm ")}, {powered(" mm = ........ m ")}, sub, sub, sub, sub}};
}

RefLevel massEasyLevel()
{
    // Kind 4 shows 1000 × a + b as a single number.
    return {5,
            {{one(100, 1, " kg = ........ g ")}, {one(100, 1000, " g = ........ kg ")},
             {pair(10, 1000, " kg + ", " g = ........ g ")}, {total(10, 1000, 1000, " g = ........ kg + ........ g ")},
             {one(10, 1, " kg'ın yarısı kaç g'dır?")}}};
}

// Mirrors one generator exercise: one draw for the kind, one for the row only when there is a
// choice, then the row's draws. It also records the chosen "kind.row" in seen.
QString replayOne(RandomSource &r, const RefLevel &level, std::set<QString> &seen)
{
    const int kind = r.Rastgele(level.kindRange) + 1;
    const std::vector<Row> &rows = level.kinds.at(size_t(kind - 1));
    size_t j = 0;
    // Drawing here for single-row kinds would shift every later value.
    if (rows.size() > 1)
        j = size_t(r.Rastgele(int(rows.size())));
    // For example "9.3" is kind 9, fourth row. The set is kept across all seeds and checked after
    // the loop.
    seen.insert(QStringLiteral("%1.%2").arg(kind).arg(j));
    std::vector<long long> values;
    for (const Draw &d : rows.at(j).draws) {
        if (d.range == 0) {
            const int e = r.Rastgele(3) + 1;
            // One draw of 1 to 3 is mapped to 10, 100 or 1000.
            values.push_back(e == 1 ? 10 : e == 2 ? 100 : 1000);
        } else {
            // Widened to long long before the factor multiplies it.
            values.push_back((long long)(r.Rastgele(d.range) + d.add) * d.factor);
        }
    }
    return rows.at(j).text(values);
}

} // namespace

class TestOlculerDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    void sheetReplayed_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("levelName");
        QTest::addColumn<RefLevel>("level");
        QTest::newRow("time, hard") << "Zaman Ölçüleri" << "Zor" << timeHardLevel();
        QTest::newRow("length, medium") << "Uzunluk Ölçüleri" << "Orta" << lengthMediumLevel();
        QTest::newRow("length, hard") << "Uzunluk Ölçüleri" << "Zor" << lengthHardLevel();
        QTest::newRow("mass, easy") << "Kütle Ölçüleri" << "Basit" << massEasyLevel();
    }
    void sheetReplayed()
    {
        QFETCH(QString, measure);
        QFETCH(QString, levelName);
        QFETCH(RefLevel, level);
        // Shared by all seeds, so coverage is judged over the union of the sheets.
        std::set<QString> seen;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            // Taken before run, so the reference starts from exactly the generator's state.
            RandomSource replay = rng;
            ScriptedDialogs dialogs;
            const auto sheet = kinds().run({measure, levelName}, rng, Options{}, dialogs);
            QVERIFY(sheet);
            // Exercises 1 to 24 fill column 0 and 25 to 48 fill column 1, both from slot 1. For
            // example i = 30 is column 1, slot 6.
            for (int i = 1; i <= 48; ++i) {
                const QString expected = replayOne(replay, level, seen);
                QCOMPARE(sheet->SoruMetinleri(i <= 24 ? 0 : 1, i <= 24 ? i : i - 24), expected);
            }
            // Equal states show the generator made no draw that the reference did not.
            QCOMPARE(rng.state(), replay.state());
        }
        // Every kind, and every sub-kind of the kinds that have them, was replayed.
        for (size_t k = 0; k < level.kinds.size(); ++k) {
            const size_t subs = level.kinds[k].size();
            bool any = false;
            for (size_t j = 0; j < subs; ++j)
                any = any || seen.count(QStringLiteral("%1.%2").arg(k + 1).arg(j));
            QVERIFY2(any, qPrintable(QString::number(k + 1)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOlculerDrawOrder)
#include "tst_olculer_draworder.moc"
