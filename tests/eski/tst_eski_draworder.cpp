// Exact draws of the classic line generators: each sheet is drawn a second
// time, from the same seed, by a reference written from the kind's rules.
// Both must give the same lines and leave the random source in the same
// state (no draw more, none less, none reordered).

#include "core/random.h"
#include "tools/eski/generators.h"
#include "tools/eski/kinds.h"

#include <QtTest>

#include <functional>

using namespace eski;

namespace {

// Checks each classic line kind against a reference written separately from the kind's rules. For
// every seed in kSeeds, two RandomSource objects start from that seed. generateLines fills kLines
// lines through the kind's line function, while the row's ref function is called kLines times on
// the second source. Each data row pairs a kind code with its reference and the Options fields the
// reference reads. Further slots check three things: the menu kinds reach line functions that
// produce matching lines, kinds() lists its codes in a fixed order, and settings that leave an
// empty draw range are refused by refusal and make generateLines throw std::invalid_argument.
const uint32_t kSeeds[] = {1, 9, 42, 31337, 1700000001u, 4000000000u};
// Each reference is called sixty times in a row on one source, so a single draw out of step shifts
// every later line of that seed.
const int kLines = 60;

using Reference = std::function<QString(RandomSource &, const Options &)>;

// Multiplies 1 by ten k times, e.g. pow10(3) is 1000; a k of zero or below gives 1.
int pow10(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

QString s(int v)
{
    return QString::number(v);
}

// Reference for kind 102, addition without carry. A and B bound the digit counts of the two
// numbers, and B is capped at A. Digits are drawn units first into D and E. The top digit of the
// first number is redrawn until it is non-zero, and each E[i] is drawn from Rastgele(10 - D[i]),
// so no column sum reaches ten.
QString ref102(RandomSource &r, const Options &o)
{
    int A = o.a, B = o.b;
    // With the row a=3, b=9, B is lowered to 3, so both digit counts come from Rastgele(3) + 1.
    if (B > A)
        B = A;
    int nA = r.Rastgele(A) + 1;
    int nB = r.Rastgele(B) + 1;
    // The second number never has more digits than the first, so every E[i] has a D[i] to pair
    // with.
    if (nB > nA)
        nB = nA;
    // Nine slots are enough because nA and nB stay within A, and the rows pass A of at most 9.
    int D[9], E[9];
    for (int i = 0; i < nA; ++i) {
        D[i] = r.Rastgele(9);
        // Only the most significant digit of the first number must be non-zero; lower digits may
        // stay 0.
        if (i == nA - 1)
            while (D[i] == 0)
                D[i] = r.Rastgele(9);
    }
    for (int i = 0; i < nB; ++i) {
        for (;;) {
            E[i] = r.Rastgele(10 - D[i]);
            // A zero E[i] gets exactly one redraw. If that is zero too and i is the top digit of
            // the second number, the loop repeats both draws. A leading zero is never kept, while
            // inner zeros may be.
            if (E[i] == 0)
                E[i] = r.Rastgele(10 - D[i]);
            if (i < nB - 1 || E[i] != 0)
                break;
        }
    }
    QString out;
    // Digits were stored units first, so they are written from the highest index down.
    for (int i = nA - 1; i >= 0; --i)
        out += s(D[i]);
    out += QStringLiteral("+");
    for (int i = nB - 1; i >= 0; --i)
        out += s(E[i]);
    return out + QStringLiteral("=");
}

// Reference for kind 201, subtraction. z is 0 when o.z allows zero and 1 otherwise, and it shifts
// both draws up. The minuend comes from Rastgele(o.a - z - 1) + z + 1 and the subtrahend from
// Rastgele(o.a - z) + z. The pair is drawn again, two draws each time, until b <= a. With o.a of 2
// and no zero, the minuend range is Rastgele(0), which is empty.
QString ref201(RandomSource &r, const Options &o)
{
    const int z = o.z ? 0 : 1;
    for (;;) {
        const int a = r.Rastgele(o.a - z - 1) + z + 1;
        const int b = r.Rastgele(o.a - z) + z;
        if (b <= a)
            return s(a) + QStringLiteral("-") + s(b) + QStringLiteral("=");
    }
}

// Reference for kind 303, a number times a multiplier without carry. g is the largest digit of the
// multiplier, and it bounds every digit of the number. With o.b of 2, the multiplier is 10*y + x.
// Otherwise it is a single digit, and g equals the multiplier.
QString ref303(RandomSource &r, const Options &o)
{
    int mult, g;
    if (o.b == 2) {
        int x = r.Rastgele(5);
        int y = r.Rastgele(3) + 2;
        // A tie gets only one redraw; a second tie is kept, so a multiplier such as 22 can appear.
        if (x == y) {
            x = r.Rastgele(5);
            y = r.Rastgele(3) + 2;
        }
        mult = 10 * y + x;
        g = x > y ? x : y;
    } else {
        mult = r.Rastgele(3) + 2;
        g = mult;
    }
    // The number of digits comes from Rastgele(o.a - 1) + 2. With o.a of 1 this becomes
    // Rastgele(0), the case the empty-range test refuses for 303.
    const int n = r.Rastgele(o.a - 1) + 2;
    QString out;
    for (int j = 0; j < n; ++j) {
        int d = r.Rastgele(10);
        // Each digit is redrawn until d*g is at most 9, and the leading digit also until it is
        // non-zero. With g of 4, only 0, 1 and 2 survive.
        while (d * g > 9 || (j == 0 && d == 0))
            d = r.Rastgele(10);
        out += s(d);
    }
    return out + QStringLiteral("X") + s(mult) + QStringLiteral("=");
}

// Reference for kind 402, division. The divisor has up to e digits, where e = o.b % o.a and a
// result of 0 becomes 1. The divisor is drawn as Rastgele(10^e - 2) + 2. The quotient is drawn
// below 10^o.a / d and redrawn while it is zero, so d*q stays under 10^o.a. Example: a=4, b=7
// gives e=3, so d comes from Rastgele(998) + 2, and q from Rastgele(10000 / d).
QString ref402(RandomSource &r, const Options &o)
{
    int e = o.b % o.a;
    if (e == 0)
        e = 1;
    const int d = r.Rastgele(pow10(e) - 2) + 2;
    int q = r.Rastgele(pow10(o.a) / d);
    while (q == 0)
        q = r.Rastgele(pow10(o.a) / d);
    // The remainder draw happens only with o.z; without it, no draw is taken here.
    const int rest = o.z ? r.RastgeleBasit(d) : 0;
    return s(d * q + rest) + QStringLiteral("÷") + s(d) + QStringLiteral("=");
}

// Takes up to three draws. A non-zero digit is replaced by a fresh draw at most twice, and the
// first zero stops the loop early. The result is therefore zero more often than a single draw
// would be.
int readingDigit(RandomSource &r)
{
    int d = r.Rastgele(10);
    for (int nonZero = 1; d != 0 && nonZero < 3; ++nonZero)
        d = r.Rastgele(10);
    return d;
}

// Reference for kind 502, a decimal with Rastgele(o.a) + 1 whole digits and Rastgele(o.b) + 1
// fractional digits, each from readingDigit. A zero in the first whole place or the last
// fractional place is written as 1 without another draw, so the text has neither a leading nor a
// trailing zero.
QString ref502(RandomSource &r, const Options &o)
{
    QString out;
    const int n = r.Rastgele(o.a) + 1;
    for (int i = 0; i < n; ++i) {
        const int d = readingDigit(r);
        out += s(i == 0 && d == 0 ? 1 : d);
    }
    out += QStringLiteral(",");
    const int m = r.Rastgele(o.b) + 1;
    for (int i = 0; i < m; ++i) {
        const int d = readingDigit(r);
        out += s(i == m - 1 && d == 0 ? 1 : d);
    }
    return out;
}

// When the first draw is non-zero, returns a number below 10^k with k from Rastgele(3) + 2.
// Otherwise it returns ten times such a number, which ends in 0. Both branches take exactly three
// draws.
int refV(RandomSource &r)
{
    if (r.Rastgele(3) != 0) {
        const int k = r.Rastgele(3) + 2;
        return r.Rastgele(pow10(k));
    }
    const int k = r.Rastgele(3) + 2;
    return 10 * r.Rastgele(pow10(k));
}

// Reference for kind 601, prefix conversion. e and t index prefix from 1 (m) to 7 (k), where index
// 4 is the bare unit and index 0 is never drawn. t is redrawn until it differs from e. The unit
// letter comes from aText: m, l, or g for anything else.
QString ref601(RandomSource &r, const Options &o)
{
    const char *prefix[] = {nullptr, "m", "c", "d", "", "da", "h", "k"};
    const QString u = o.aText == QStringLiteral("Metre") ? QStringLiteral("m")
        : o.aText == QStringLiteral("Litre")              ? QStringLiteral("l")
                                                          : QStringLiteral("g");
    const int e = r.Rastgele(7) + 1;
    int t = r.Rastgele(7) + 1;
    while (t == e)
        t = r.Rastgele(7) + 1;
    QString value;
    if (o.bText == QStringLiteral("Doğal Sayılı")) {
        if (t < e) {
            value = s(refV(r));
        } else {
            // When converting to a larger unit, the gap is limited. Example: e=1 and t=6 differ by
            // 5, so t becomes Rastgele(3) + 2, which is 2 to 4 when Rastgele(3) gives 0 to 2.
            if (t - e > 3)
                t = r.Rastgele(3) + e + 1;
            const int k = r.Rastgele(3) + 2;
            const int l = r.Rastgele(pow10(k));
            // sh is at least t - e, so the value l * 10^sh divides evenly by 10^(t - e) and the
            // answer stays whole.
            const int sh = r.Rastgele(3) + (t - e);
            value = s(l * pow10(sh));
        }
    } else {
        // Decimal mode uses refV whatever the direction. A comma part of one or two digits follows
        // only when Rastgele(2) is non-zero.
        value = s(refV(r));
        if (r.Rastgele(2) != 0) {
            const int k = r.Rastgele(2) + 1;
            value += QStringLiteral(",") + s(r.Rastgele(pow10(k)));
        }
    }
    return value + QStringLiteral(" ") + QString::fromLatin1(prefix[e]) + u + QStringLiteral("=..........")
        + QString::fromLatin1(prefix[t]) + u;
}

// Reference for kind 602. q and t are positions 1 to 3 in a unit list: cm, m, km for Metre, and g,
// kg, t otherwise. t is a neighbour of q and is redrawn while it falls off either end, so a q of 1
// or 3 can cost several draws.
QString ref602(RandomSource &r, const Options &o)
{
    const QStringList names = o.aText == QStringLiteral("Metre") ? QStringList{"cm", "m", "km"}
                                                                 : QStringList{"g", "kg", "t"};
    const int q = r.Rastgele(3) + 1;
    int t;
    do
        t = r.Rastgele(2) == 1 ? q + 1 : q - 1;
    while (t < 1 || t > 3);
    int value;
    // Converting to the smaller unit accepts any value. Converting up, the value is f * 10^3 or f
    // * 10^4, so the result stays whole.
    if (t < q) {
        if (r.Rastgele(3) != 0) {
            const int k = r.Rastgele(3) + 1;
            value = r.Rastgele(pow10(k));
        } else {
            const int k = r.Rastgele(3) + 1;
            value = 10 * r.Rastgele(pow10(k) + 1);
        }
    } else {
        const int k = r.Rastgele(3) + 1;
        const int f = r.Rastgele(pow10(k) + 1);
        value = f * pow10(r.Rastgele(2) + 3);
    }
    return s(value) + QStringLiteral(" ") + names[q - 1] + QStringLiteral("=..........") + names[t - 1];
}

// Reference for kind 603, time conversion. k from Rastgele(8) picks one of eight cases. Even k
// converts to a smaller unit with a value from Rastgele(20) + 2. Odd k converts to a larger unit
// with value b + Rastgele(9) * c. Every odd case has b = 2c, so the value is c times 2 to 10.
QString ref603(RandomSource &r, const Options &)
{
    struct Pick
    {
        QString from, to;
        int b, c;
    };
    const int k = r.Rastgele(8);
    const bool first = r.Rastgele(2) == 1;
    // Because of &&, the firstOfFirst draw is taken only when first is true, so the number of
    // draws per line varies.
    const bool firstOfFirst = first && r.Rastgele(2) == 1;
    Pick p;
    switch (k) {
    case 0: p = first ? Pick{"sa", firstOfFirst ? "dk" : "sn", 0, 0} : Pick{"dk", "sn", 0, 0}; break;
    case 1: p = first ? (firstOfFirst ? Pick{"sn", "dk", 120, 60} : Pick{"sn", "sa", 7200, 3600}) : Pick{"dk", "sa", 120, 60}; break;
    case 2: p = first ? Pick{"yıl", firstOfFirst ? "ay" : "gün", 0, 0} : Pick{"ay", "gün", 0, 0}; break;
    case 3: p = first ? (firstOfFirst ? Pick{"gün", "ay", 60, 30} : Pick{"gün", "yıl", 730, 365}) : Pick{"ay", "yıl", 24, 12}; break;
    case 4: p = first ? Pick{"ay", firstOfFirst ? "gün" : "sa", 0, 0} : Pick{"gün", "sa", 0, 0}; break;
    case 5: p = first ? (firstOfFirst ? Pick{"sa", "gün", 48, 24} : Pick{"sa", "ay", 1440, 720}) : Pick{"gün", "ay", 60, 30}; break;
    case 6: p = first ? Pick{"gün", firstOfFirst ? "sa" : "dk", 0, 0} : Pick{"sa", "dk", 0, 0}; break;
    default: p = first ? (firstOfFirst ? Pick{"dk", "sa", 120, 60} : Pick{"dk", "gün", 2880, 1440}) : Pick{"sa", "gün", 48, 24}; break;
    }
    const int value = k % 2 == 1 ? p.b + r.Rastgele(9) * p.c : r.Rastgele(20) + 2;
    return s(value) + QStringLiteral(" ") + p.from + QStringLiteral("=.....") + p.to;
}

// Reference for kind 106, adding two decimals. The parts are whole, fraction, whole, fraction;
// each is drawn below 10^k, with k from o.a for whole parts and o.b for fractions. QString::arg
// prints a fraction drawn as 5 as "5", not "005".
QString ref106(RandomSource &r, const Options &o)
{
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const int k = r.Rastgele(i % 2 == 0 ? o.a : o.b) + 1;
        v[i] = r.Rastgele(pow10(k));
    }
    return QStringLiteral("%1,%2+%3,%4=").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

} // namespace

class TestEskiDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Each row's a, b, aText, bText and z are copied into Options as given. Fields a reference
    // does not read are left zero, empty or false.
    void sameDrawsAsTheRules_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("aText");
        QTest::addColumn<QString>("bText");
        QTest::addColumn<bool>("z");
        auto row = [](const char *name, int code, Reference ref, int a, int b, const char *aText, const char *bText,
                      bool z) {
            QTest::newRow(name) << code << ref << a << b << QString::fromUtf8(aText) << QString::fromUtf8(bText) << z;
        };
        // a=3 with b=9 exercises the cap that lowers B to A; a=9 with b=9 lets ref102 fill all
        // nine digit slots.
        row("102, second lowered to the first", 102, ref102, 3, 9, "", "", false);
        row("102, 9 and 9 digits", 102, ref102, 9, 9, "", "", false);
        row("106", 106, ref106, 4, 3, "", "", false);
        row("201 with zero", 201, ref201, 5, 0, "", "", true);
        row("201 without zero", 201, ref201, 9, 0, "", "", false);
        row("303, two-digit multiplier", 303, ref303, 5, 2, "", "", false);
        row("303, one-digit multiplier", 303, ref303, 4, 1, "", "", false);
        row("402 with remainder", 402, ref402, 4, 7, "", "", true);
        row("402 without remainder", 402, ref402, 6, 6, "", "", false);
        row("502", 502, ref502, 6, 6, "", "", false);
        row("601 metres, whole", 601, ref601, 0, 0, "Metre", "Doğal Sayılı", false);
        row("601 grams, decimals", 601, ref601, 0, 0, "Gram", "Ondalık Sayı", false);
        row("602 metres", 602, ref602, 0, 0, "Metre", "", false);
        row("602 grams", 602, ref602, 0, 0, "Gram", "", false);
        row("603", 603, ref603, 0, 0, "", "", false);
    }
    void sameDrawsAsTheRules()
    {
        QFETCH(int, code);
        QFETCH(Reference, reference);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, aText);
        QFETCH(QString, bText);
        QFETCH(bool, z);
        const Kind *kind = findKind(code);
        QVERIFY(kind);
        Options o;
        // o.count sets how many lines generateLines returns, which matches the kLines calls of the
        // reference loop.
        o.count = kLines;
        o.a = a;
        o.b = b;
        o.aText = aText;
        o.bText = bText;
        o.z = z;
        for (uint32_t seed : kSeeds) {
            RandomSource made, expected;
            made.seed(seed);
            expected.seed(seed);
            const QStringList lines = generateLines(made, kind->line, o);
            QStringList wanted;
            for (int i = 0; i < kLines; ++i)
                wanted << reference(expected, o);
            QCOMPARE(lines, wanted);
            // If the lines match, a surplus draw after the last line shows up only in this state
            // comparison.
            QCOMPARE(made.state(), expected.state());
        }
    }

    // The window's menu reaches each kind's own generator.
    void everyKindHasItsLine_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("example");
        QTest::newRow("103") << 103 << "^[1-9]{2}\\+[0-9]=$";
        QTest::newRow("202") << 202 << "^1[0-9]-[1-9]=$";
        QTest::newRow("301") << 301 << "^[2-5]X([1-9]|10)=$";
        QTest::newRow("307") << 307 << "^[0-9]+,[0-9]+X(10|100|1000)=$";
        QTest::newRow("404") << 404 << "^[0-9]+,[0-9]+÷(10|100|1000)=$";
        QTest::newRow("308") << 308 << "^[0-9]+X(10|100|1000)=$";
    }
    // All rows share a=5, b=2 and seed 11, so each pattern only has to hold for those settings.
    void everyKindHasItsLine()
    {
        QFETCH(int, code);
        QFETCH(QString, example);
        Options o;
        o.count = 40;
        o.a = 5;
        o.b = 2;
        RandomSource r;
        r.seed(11);
        const QStringList lines = generateLines(r, findKind(code)->line, o);
        QCOMPARE(lines.size(), 40);
        for (const QString &l : lines)
            QVERIFY2(QRegularExpression(example).match(l).hasMatch(), qPrintable(l));
    }

    // The expected list puts 308 between 305 and 306 and places the 6xx kinds before the 5xx ones.
    // Reordering kinds() breaks this test.
    void twentyEightKindsInMenuOrder()
    {
        QList<int> codes;
        for (const Kind &k : kinds()) {
            codes << k.code;
            QVERIFY(k.line);
        }
        QCOMPARE(codes, (QList<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304,
                                    305, 308, 306, 307, 401, 402, 403, 404, 602, 601, 603, 501, 502}));
    }

    // An empty range is never drawn from, whoever calls: no line comes out.
    void emptyRangesRaiseInsteadOfDrawing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("z");
        QTest::newRow("201, largest 2 without zero") << 201 << 2 << 0 << false;
        QTest::newRow("303, one digit") << 303 << 1 << 2 << false;
        QTest::newRow("304, second factor at most 1") << 304 << 3 << 1 << false;
        QTest::newRow("305, first with one digit") << 305 << 1 << 3 << false;
        QTest::newRow("305, second with one digit") << 305 << 3 << 1 << false;
    }
    // For each row, refusal must return a non-empty text and generateLines must throw
    // std::invalid_argument. Then the settings are nudged, and the same kind must be accepted and
    // give three lines.
    void emptyRangesRaiseInsteadOfDrawing()
    {
        QFETCH(int, code);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, z);
        Options o;
        o.count = 3;
        o.a = a;
        o.b = b;
        o.z = z;
        const Kind &kind = *findKind(code);
        QVERIFY(!refusal(kind, o).isEmpty());
        RandomSource r;
        r.seed(1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, generateLines(r, kind.line, o));
        // One step away from the empty range the settings are fine.
        o.z = code == 201;
        // Example: 201 with a=2 and no zero had Rastgele(0) for the minuend. With z true it
        // becomes Rastgele(1), so a line can be drawn.
        o.a = std::max(a, 2);
        o.b = std::max(b, 2);
        QVERIFY(refusal(kind, o).isEmpty());
        // r keeps whatever state the throwing call left, so only the line count is compared, not
        // particular lines.
        QCOMPARE(generateLines(r, kind.line, o).size(), 3);
    }
};

QTEST_MAIN(TestEskiDrawOrder)
#include "tst_eski_draworder.moc"
