// Exact draws of the whole-number sheets: each sheet is drawn a second time
// from the same seed by a reference written from the sheet's rules; both must
// give the same questions, the same instruction and the same final random
// state (no draw more, none less, none reordered).

#include "testsupport.h"

#include "core/random.h"
#include "topics/sayilar/generators.h"

#include <QtTest>

#include <functional>
#include <set>
#include <vector>

using namespace sayilar;

namespace {

// Forty seeds, so rare branches (a thousands group of exactly one) occur.
std::vector<uint32_t> seeds()
{
    // Two large seeds plus 38 multiples of 7919 make forty seeds. Each seed runs through both the
    // generator and the reference, and branches seen by any seed count toward the row.
    std::vector<uint32_t> out = {4000000000u, 2147483647u};
    for (uint32_t s = 1; s <= 38; ++s)
        out.push_back(s * 7919u);
    return out;
}

using Seen = std::set<QString>;
using Texts = QStringList; // questions 1..48 at indexes 0..47

// Returns 10 to the power e as an int; the callers use e up to 9, and 10^9 still fits.
int p10(int e)
{
    int v = 1;
    for (int i = 0; i < e; ++i)
        v *= 10;
    return v;
}

QString s(long long v)
{
    return QString::number(v);
}

// Keeps drawing, up to `draws` times, until a draw gives 0. A zero from any try is therefore kept:
// with draws = 2, the draws 4 then 0 return 0. More tries make zeros likelier.
int digit(RandomSource &r, int draws)
{
    int d = r.Rastgele(10);
    for (int i = 1; i < draws && d != 0; ++i)
        d = r.Rastgele(10);
    return d;
}

// Fills digits[1..n] from the units upward, with digits[n] as the leading digit. A 0 there costs
// one more draw, Rastgele(8) + 2, so the result always has exactly n digits. The fold runs from
// the top: digits {_, 5, 0, 7} give 7, then 70, then 705.
int build(RandomSource &r, int n, int draws, Seen &seen)
{
    int digits[10] = {};
    for (int k = 1; k <= n; ++k) {
        digits[k] = digit(r, draws);
        if (k == n && digits[k] == 0) {
            seen.insert(QStringLiteral("leading 0 replaced"));
            digits[k] = r.Rastgele(8) + 2;
        }
    }
    int value = 0;
    for (int k = n; k >= 1; --k)
        value = value * 10 + digits[k];
    return value;
}

// The outer loop runs over rows and the inner over columns, so draws alternate between questions
// 1, 25, 2, 26 and so on. Each number is redrawn, length and all, while it is below 10^(p/2).
// Example p = 6: half = 3, so a 3-digit draw (< 1000) is redrawn. With p = 5, n gets +1, so it is
// at least 3 and the value is always ≥ 100: never short.
QString refReading(RandomSource &r, int p, Texts &t, Seen &seen)
{
    for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 2; ++col) {
            const int half = p / 2;
            int value = -1;
            int tries = 0;
            while (value < p10(half)) {
                int n = r.Rastgele(half + 1) + half;
                if (half * 2 < p)
                    n += 1;
                value = build(r, n, 3, seen);
                ++tries;
            }
            if (tries > 1)
                seen.insert(QStringLiteral("short number redrawn"));
            // Column 0 fills indexes 0..23 and column 1 fills 24..47.
            t[row + 24 * col] = s(value);
        }
    }
    return "Aşağıdaki sayıların okunuşunu yazınız.";
}

// Builds one text from the top group down. Each group draws units, then tens, then hundreds, each
// digit with two tries at zero. The words are joined hundreds, tens, units.
QString refWords(RandomSource &r, int p, int q, Seen &seen)
{
    static const char *U[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const char *T[] = {"", "on ", "yirmi ", "otuz ", "kırk ", "elli ", "altmış ", "yetmiş ", "seksen ", "doksan "};
    static const char *H[] = {"",         "yüz ",      "iki yüz ",  "üç yüz ",    "dört yüz ",
                              "beş yüz ", "altı yüz ", "yedi yüz ", "sekiz yüz ", "dokuz yüz "};
    // Group count: p ≤ 3 gives 1, otherwise (p - 1) / 3 + 1, e.g. p = 4 → 2 and p = 7 → 3. All
    // three digits of every group are drawn even when their words are dropped.
    const int G = p <= 3 ? 1 : (p - 1) / 3 + 1;
    QString out;
    for (int g = G; g > 0; --g) {
        const int u = digit(r, 2);
        const int t = digit(r, 2);
        const int h = digit(r, 2);
        const bool top = g == G;
        // For p = 5 or 6, the last row of each column keeps only the units word of its lowest
        // group.
        const bool shortLast = (q == 24 || q == 48) && (p == 5 || p == 6) && g == 1;
        // The top group drops words its digit count does not reach: p % 3 == 1 keeps only units,
        // and p % 3 == 2 drops hundreds. For example, p = 5 keeps tens and units at the top.
        const bool keepT = !(top && p % 3 == 1) && !shortLast;
        const bool keepH = !(top && p % 3 != 0) && !shortLast;
        const QString hw = keepH ? QString::fromUtf8(H[h]) : QString();
        const QString tw = keepT ? QString::fromUtf8(T[t]) : QString();
        QString uw = QString::fromUtf8(U[u]);
        // A thousands group whose only word would be "bir" is written as " bin " alone.
        if (g == 2 && hw.isEmpty() && tw.isEmpty() && u == 1) {
            uw.clear();
            seen.insert(QStringLiteral("bin without bir"));
        }
        // Millions with no count are left out whole.
        if (g == 3 && (hw + tw + uw).isEmpty())
            seen.insert(QStringLiteral("no millions"));
        else
            out += hw + tw + uw + (g == 3 ? " milyon " : g == 2 ? " bin " : "");
    }
    // Group 2 always appends " bin ", so an empty text, and with it sıfır, can only arise when
    // there is a single group (p ≤ 3).
    if (out.isEmpty()) {
        seen.insert(QStringLiteral("sıfır"));
        out = QStringLiteral("sıfır");
    }
    return out;
}

// Questions are drawn in order 1..48, unlike refReading. q is passed so refWords can apply the
// short last rows.
QString refWriting(RandomSource &r, int p, Texts &t, Seen &seen)
{
    for (int q = 1; q <= 48; ++q)
        t[q - 1] = refWords(r, p, q, seen);
    return "Aşağıdaki sayıları rakamla yazınız.";
}

// Each of the two numbers is Rastgele(10^p) + 1. For p ≥ 4, a number below 10^(p/2) is redrawn at
// most twice, and the third draw is kept whatever it is.
QString refComparison(RandomSource &r, int p, Texts &t, Seen &seen)
{
    for (int q = 1; q <= 48; ++q) {
        int pair[2];
        for (int &x : pair) {
            x = r.Rastgele(p10(p)) + 1;
            if (p >= 4 && x < p10(p / 2)) {
                seen.insert(QStringLiteral("first redraw"));
                x = r.Rastgele(p10(p)) + 1;
                if (x < p10(p / 2)) {
                    seen.insert(QStringLiteral("second redraw"));
                    x = r.Rastgele(p10(p)) + 1;
                }
            }
        }
        t[q - 1] = s(pair[0]) + " ..... " + s(pair[1]);
    }
    return "Aşağıdaki sayıları karşılaştırınız.";
}

// Five numbers are always drawn first. On rows 1, 24, 25 and 48 with p > 4, five more come from
// Rastgele(9999) and replace them, but the first five have still used the stream.
QString refOrdering(RandomSource &r, int p, Texts &t, Seen &seen)
{
    const int top = p10(p) - 1;
    for (int q = 1; q <= 48; ++q) {
        int a = r.Rastgele(top) + 1, b, c, d, e;
        b = r.Rastgele(top) + 1;
        c = r.Rastgele(top) + 1;
        d = r.Rastgele(top) + 1;
        e = r.Rastgele(top) + 1;
        if (p > 4 && (q == 1 || q == 24 || q == 25 || q == 48)) {
            a = r.Rastgele(9999) + 1;
            b = r.Rastgele(9999) + 1;
            c = r.Rastgele(9999) + 1;
            d = r.Rastgele(9999) + 1;
            e = r.Rastgele(9999) + 1;
        }
        // Each later number is redrawn once if it equals an earlier one. The redraw uses the full
        // range and is not rechecked, so repeats can survive.
        if (b == a) {
            b = r.Rastgele(top) + 1;
            seen.insert(QStringLiteral("s2 redrawn"));
        }
        if (c == a || c == b) {
            c = r.Rastgele(top) + 1;
            seen.insert(QStringLiteral("s3 redrawn"));
        }
        if (d == a || d == b || d == c) {
            d = r.Rastgele(top) + 1;
            seen.insert(QStringLiteral("s4 redrawn"));
        }
        if (e == a || e == b || e == c || e == d) {
            e = r.Rastgele(top) + 1;
            seen.insert(QStringLiteral("s5 redrawn"));
        }
        t[q - 1] = s(a) + ", " + s(b) + ", " + s(c) + ", " + s(d) + ", " + s(e);
    }
    // One draw after all 48 questions picks the direction of the instruction.
    if (r.Rastgele(2) == 0) {
        seen.insert(QStringLiteral("largest first"));
        return "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.";
    }
    seen.insert(QStringLiteral("smallest first"));
    return "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.";
}

// Five numbers per question, then one final draw that picks whether even or odd numbers are to be
// marked.
QString refOddEven(RandomSource &r, int p, Texts &t, Seen &seen)
{
    for (int q = 1; q <= 48; ++q) {
        QStringList five;
        for (int i = 0; i < 5; ++i)
            five << s(r.Rastgele(p10(p)) + 1);
        t[q - 1] = five.join(", ");
    }
    if (r.Rastgele(2) == 0) {
        seen.insert(QStringLiteral("even"));
        return "Aşağıdaki sayılardan çift olanları işaretleyiniz.";
    }
    seen.insert(QStringLiteral("odd"));
    return "Aşağıdaki sayılardan tek olanları işaretleyiniz.";
}

// p below 2 is raised to 2. With p = 2 there are no length or place draws, n stays 2 and the name
// is empty. For p > 2, for example p = 7, n = Rastgele(2) + 6. The place only selects the name,
// and every place from 5 up shares "(yüzbinler)".
QString refRounding(RandomSource &r, int p, Texts &t, Seen &seen)
{
    static const char *names[] = {"", "(onlar)", "(yüzler)", "(binler)", "(onbinler)"};
    if (p < 2)
        p = 2;
    for (int q = 1; q <= 48; ++q) {
        int n = 2, place = 1;
        if (p > 2) {
            n = r.Rastgele(2) + p - 1;
            place = r.Rastgele(n - 1) + 1;
        }
        // draws = 1 makes each digit a single draw, with no extra weight on zero.
        const int value = build(r, n, 1, seen);
        QString name;
        if (p > 2)
            name = place >= 5 ? QStringLiteral("(yüzbinler)") : QString::fromUtf8(names[place]);
        t[q - 1] = s(value) + "   " + name;
    }
    return "Aşağıdaki sayıları yuvarlayınız.";
}

using Reference = std::function<QString(RandomSource &, int, Texts &, Seen &)>;

} // namespace

class TestSayilarDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Each row names the list item, a digit count and the branches its seeds must go through.
    void sheetReplayed_data()
    {
        // item is the list entry the kind table runs, p its digit count, reference the replay
        // function, and branches the marks that the forty seeds together must leave in the seen
        // set.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("p");
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<Seen>("branches");
        const QString lead = QStringLiteral("leading 0 replaced");
        QTest::newRow("Okuma, 1 digit") << "Sayı Okuma" << 1 << Reference(refReading) << Seen{lead};
        QTest::newRow("Okuma, 5 digits: never short") << "Sayı Okuma" << 5 << Reference(refReading) << Seen{lead};
        QTest::newRow("Okuma, 6 digits: short numbers redrawn")
            << "Sayı Okuma" << 6 << Reference(refReading) << Seen{lead, "short number redrawn"};
        QTest::newRow("Okuma, 8 digits") << "Sayı Okuma" << 8 << Reference(refReading) << Seen{"short number redrawn"};
        QTest::newRow("Yazma, 1 digit: sıfır") << "Sayı Yazma" << 1 << Reference(refWriting) << Seen{"sıfır"};
        QTest::newRow("Yazma, 4 digits: bin without bir")
            << "Sayı Yazma" << 4 << Reference(refWriting) << Seen{"bin without bir"};
        // An empty set only requires the replay to match, with no branch demanded.
        QTest::newRow("Yazma, 6 digits: short last rows") << "Sayı Yazma" << 6 << Reference(refWriting) << Seen{};
        QTest::newRow("Yazma, 8 digits: bin without bir")
            << "Sayı Yazma" << 8 << Reference(refWriting) << Seen{"bin without bir"};
        QTest::newRow("Yazma, 7 digits: millions 0 left out")
            << "Sayı Yazma" << 7 << Reference(refWriting) << Seen{"no millions"};
        QTest::newRow("Karşılaştırma, 3 digits: no redraw") << "Karşılaştırma" << 3 << Reference(refComparison)
                                                            << Seen{};
        QTest::newRow("Karşılaştırma, 9 digits: both redraws")
            << "Karşılaştırma" << 9 << Reference(refComparison) << Seen{"first redraw", "second redraw"};
        QTest::newRow("Sıralama, 1 digit: every duplicate redraw")
            << "Sıralama" << 1 << Reference(refOrdering)
            << Seen{"s2 redrawn", "s3 redrawn", "s4 redrawn", "s5 redrawn", "largest first", "smallest first"};
        QTest::newRow("Sıralama, 6 digits: short rows") << "Sıralama" << 6 << Reference(refOrdering)
                                                        << Seen{"largest first", "smallest first"};
        QTest::newRow("Tek ve Çift, 2 digits")
            << "Tek ve Çift Sayılar" << 2 << Reference(refOddEven) << Seen{"odd", "even"};
        // The 1-digit rounding sheet builds 2-digit numbers, so a leading zero can occur and be
        // replaced.
        QTest::newRow("Yuvarlama, 1 digit raised to 2") << "Sayı Yuvarlama" << 1 << Reference(refRounding)
                                                        << Seen{lead};
        QTest::newRow("Yuvarlama, 7 digits") << "Sayı Yuvarlama" << 7 << Reference(refRounding) << Seen{lead};
    }
    void sheetReplayed()
    {
        QFETCH(QString, item);
        QFETCH(int, p);
        QFETCH(Reference, reference);
        QFETCH(Seen, branches);
        // seen lives outside the seed loop, so a branch counts if any seed reaches it.
        Seen seen;
        for (uint32_t seed : seeds()) {
            RandomSource rng;
            rng.seed(seed);
            // replay is initialised from rng right after seeding. Equal states at the end show
            // that generator and reference made the same number of draws.
            RandomSource replay = rng;
            ScriptedDialogs dialogs;
            const auto sheet = kinds().run({item}, rng, Options{p}, dialogs);
            QVERIFY(sheet);
            // Forty-eight empty slots let the reference write each question by index.
            Texts expected;
            for (int i = 0; i < 48; ++i)
                expected << QString();
            const QString instruction = reference(replay, p, expected, seen);
            // mid(1) drops entry 0 of the question field so that the list lines up with questions
            // 1..48.
            QCOMPARE(sheet->SoruMetinleri.field(QuestionField).mid(1), expected);
            QCOMPARE(sheet->instruction, instruction);
            QCOMPARE(rng.state(), replay.state());
        }
        for (const QString &b : branches)
            QVERIFY2(seen.count(b), qPrintable(b));
    }
};

QTEST_GUILESS_MAIN(TestSayilarDrawOrder)
#include "tst_sayilar_draworder.moc"
