/*
 * Draws the 48 question texts of each whole-number sheet, sets its instruction, and writes numbers
 * in the Turkish words that the sheets and their key share. Each generator fills a numbered line
 * table row by row or through perQuestion in question order. The sheet drawn from a given random
 * state therefore depends on that order of draws. kinds() ties each list item to its generator,
 * and generate() runs the one the chosen operation names.
 */
#include "topics/sayilar/generators.h"

#include "core/brand.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/sheet/linepage.h"

#include <array>

namespace sayilar {

namespace {

int power10(int e)
{
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

QString num(int value)
{
    return QString::number(value);
}

// Index 0 is the empty word of a 0 digit.
const std::array<const char *, 10> kOnes = {"",      "bir",   "iki",  "üç",    "dört",
                                              "beş",   "altı",  "yedi", "sekiz", "dokuz"};
const std::array<const char *, 10> kTens = {"",       "on ",     "yirmi ",  "otuz ",   "kırk ",
                                             "elli ",  "altmış ", "yetmiş ", "seksen ", "doksan "};
const std::array<const char *, 10> kHundreds = {"",          "yüz ",      "iki yüz ",  "üç yüz ",    "dört yüz ",
                                              "beş yüz ",  "altı yüz ", "yedi yüz ", "sekiz yüz ", "dokuz yüz "};

// table.at checks the digit, so a digit outside 0..9 throws instead of reading past the table.
QString word(const std::array<const char *, 10> &table, int digit)
{
    return QString::fromUtf8(table.at(size_t(digit)));
}

// The words of one group of three digits with its group word (g = 1 none,
// 2 " bin ", 3 " milyon "). The thousands keep " bin " when their digits are
// all 0; millions with no count are not read at all ("milyon" alone is no
// Turkish number).
QString groupWords(int h, int t, int u, int g)
{
    if (g == 3 && h == 0 && t == 0 && u == 0)
        return QString();
    const QString H = word(kHundreds, h);
    const QString T = word(kTens, t);
    // "bin", never "bir bin".
    const QString U = g == 2 && h == 0 && t == 0 && u == 1 ? QString() : word(kOnes, u);
    const QString S = g == 1 ? QString() : g == 2 ? QStringLiteral(" bin ") : QStringLiteral(" milyon ");
    // Each table word carries its own trailing blank and the group word has blanks on both sides,
    // so the result can hold doubled blanks, as in "kırk  bin ". numberInWords simplifies them
    // away.
    return H + T + U + S;
}

// Fills questions 1..48 in order, each from one call of make(q).
Sheet emptySheet()
{
    return Sheet{makeLineTable(LineTable::Numbered), QString()};
}

template<typename Make>
Sheet perQuestion(Make make)
{
    Sheet sheet = emptySheet();
    for (int q = FirstQuestion; q <= LastQuestion; ++q)
        sheet.SoruMetinleri(QuestionField, q) = make(q);
    return sheet;
}

QString joined(const std::array<int, 5> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << num(n);
    return texts.join(QStringLiteral(", "));
}

} // namespace

int rakam(RandomSource &rng, DigitDraw draw)
{
    // Each further draw happens only while the last one was non-zero, so a 0 ends the chain. Pairs
    // and Triples therefore give 0 more often than Singles.
    int d = rng.Rastgele(10);
    if (draw != DigitDraw::Singles && d != 0)
        d = rng.Rastgele(10);
    if (draw == DigitDraw::Triples && d != 0)
        d = rng.Rastgele(10);
    return d;
}

int SayiKur(RandomSource &rng, int n, DigitDraw draw)
{
    int value = 0;
    int weight = 1;
    for (int k = 1; k <= n; ++k) {
        int d = rakam(rng, draw);
        if (k == n && d == 0)
            d = rng.Rastgele(8) + 2;
        value += d * weight;
        // weight stops at 10^(n-1), the place of the leading digit. For n = 3 with draws 4, 0, 0,
        // the result is 4 + 0 + 100 * (the 2..9 replacement).
        if (k < n)
            weight *= 10;
    }
    return value;
}

QString RastgeleSayiYazisi(RandomSource &rng, int p, int q)
{
    // p / 3 rounded up: p = 4..6 gives two groups and 7..9 gives three.
    const int groups = p <= 3 ? 1 : (p - 1) / 3 + 1;
    QString result;
    for (int g = groups; g >= 1; --g) {
        // All three digits are drawn before any is cleared, so each group takes three digit draws
        // whatever p is.
        const int u = rakam(rng, DigitDraw::Pairs);
        int t = rakam(rng, DigitDraw::Pairs);
        int h = rakam(rng, DigitDraw::Pairs);
        // The top group keeps only the digits p leaves it.
        if (g == groups && p % 3 == 1)
            t = h = 0;
        if (g == groups && p % 3 == 2)
            h = 0;
        // Questions 24 and 48, the last row of each column, keep only a units digit in the lowest
        // group for 5 and 6 digits.
        if ((q == 24 || q == 48) && (p == 5 || p == 6) && g == 1)
            t = h = 0;
        // An all-zero thousands group still writes " bin ", which numberValue reads as one
        // thousand.
        result += groupWords(h, t, u, g);
    }
    // Only a number that is all 0 reads "sıfır", never before a group word.
    if (result.isEmpty())
        result = QStringLiteral("sıfır");
    return result;
}

QString numberInWords(int value)
{
    if (value <= 0)
        return QStringLiteral("sıfır");
    QString result;
    // Groups run from millions down with weight 1000000, 1000 and 1. An all-zero group is skipped,
    // so 5000012 has no " bin "; 40056 gives "kırk  bin elli altı" before simplifying.
    for (int g = 3, weight = 1000000; g >= 1; --g, weight /= 1000) {
        const int group = value / weight % 1000;
        if (group != 0)
            result += groupWords(group / 100, group / 10 % 10, group % 10, g);
    }
    return result.simplified();
}

QString placeName(int place)
{
    switch (place) {
    case 1: return QStringLiteral("(onlar)");
    case 2: return QStringLiteral("(yüzler)");
    case 3: return QStringLiteral("(binler)");
    case 4: return QStringLiteral("(onbinler)");
    default: return QStringLiteral("(yüzbinler)");
    }
}

QString roundingWarning()
{
    return QStringLiteral("Sayı yuvarlamada en az 2 basamaklı sayılar kullanılır. "
                          "Sayfa 2 basamaklı sayılarla hazırlanacak.");
}

Sheet generateNumberReading(RandomSource &rng, const Options &options, Dialogs &)
{
    const int p = options.digitCount;
    const int half = p / 2;
    // A number of n digits is at least 10^(n-1), so only a draw with n equal to half can fall
    // below this floor. That can happen only for even p, and such a draw is always drawn again.
    const int floor = power10(half);
    auto number = [&] {
        int value;
        do {
            int n = rng.Rastgele(half + 1) + half;
            if (2 * half < p)
                ++n;
            value = SayiKur(rng, n, DigitDraw::Triples);
        } while (value < floor);
        return num(value);
    };
    Sheet sheet = emptySheet();
    // Row by row: the left question, then the right one beside it.
    for (int r = 1; r <= RowsPerColumn; ++r) {
        sheet.SoruMetinleri(QuestionField, r) = number();
        sheet.SoruMetinleri(QuestionField, r + RowsPerColumn) = number();
    }
    sheet.instruction = kNumberReadingInstruction;
    return sheet;
}

Sheet generateNumberWriting(RandomSource &rng, const Options &options, Dialogs &)
{
    Sheet sheet = perQuestion([&](int q) { return RastgeleSayiYazisi(rng, options.digitCount, q); });
    sheet.instruction = kNumberWritingInstruction;
    return sheet;
}

Sheet generateComparison(RandomSource &rng, const Options &options, Dialogs &)
{
    const int p = options.digitCount;
    const int range = power10(p);
    // For p = 4, small is 100, so numbers under 100 get up to two redraws.
    const int small = power10(p / 2);
    auto number = [&] {
        int x = rng.Rastgele(range) + 1;
        // Small numbers are redrawn at most twice; the second redraw stands.
        for (int redraw = 0; p >= 4 && x < small && redraw < 2; ++redraw)
            x = rng.Rastgele(range) + 1;
        return x;
    };
    Sheet sheet = perQuestion([&](int) {
        const int a = number();
        const int b = number();
        return num(a) + QStringLiteral(" ..... ") + num(b);
    });
    sheet.instruction = kComparisonInstruction;
    return sheet;
}

Sheet generateOrdering(RandomSource &rng, const Options &options, Dialogs &)
{
    const int p = options.digitCount;
    const int range = power10(p) - 1;
    Sheet sheet = perQuestion([&](int q) {
        std::array<int, 5> s;
        for (int &x : s)
            x = rng.Rastgele(range) + 1;
        // The first and last row of each column keep to four digits.
        if (p > 4 && (q == 1 || q == 24 || q == 25 || q == 48)) {
            // The five numbers drawn above are discarded, but their draws still count in the
            // random sequence.
            for (int &x : s)
                x = rng.Rastgele(9999) + 1;
        }
        // One redraw each; a number may still repeat after it.
        for (size_t i = 1; i < s.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (s[i] == s[j]) {
                    s[i] = rng.Rastgele(range) + 1;
                    break;
                }
            }
        }
        return joined(s);
    });
    // The instruction is drawn once, after all 48 questions, so the whole sheet is either
    // descending or ascending.
    sheet.instruction = rng.Rastgele(2) == 0 ? kDescendingInstruction
                                             : kAscendingInstruction;
    return sheet;
}

Sheet generateOddEven(RandomSource &rng, const Options &options, Dialogs &)
{
    const int range = power10(options.digitCount);
    Sheet sheet = perQuestion([&](int) {
        std::array<int, 5> s;
        for (int &x : s)
            x = rng.Rastgele(range) + 1;
        return joined(s);
    });
    // Drawn once after the questions, so the whole sheet marks either even or odd numbers.
    sheet.instruction = rng.Rastgele(2) == 0 ? kEvenInstruction
                                             : kOddInstruction;
    return sheet;
}

Sheet generateRounding(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    int p = options.digitCount;
    if (p < 2) {
        dialogs.notice(applicationTitle(), roundingWarning());
        p = 2;
    }
    Sheet sheet = perQuestion([&](int) {
        int n = 2;
        int place = 1;
        // Only above 2 digits are the length and the named place drawn; a 2-digit sheet uses no
        // draws except those of SayiKur.
        if (p > 2) {
            n = rng.Rastgele(2) + p - 1;
            place = rng.Rastgele(n - 1) + 1;
        }
        const int value = SayiKur(rng, n, DigitDraw::Singles);
        // Three blanks separate the number from the place name, and 2-digit questions end in the
        // blanks alone; answerQuestion's rounding pattern expects exactly this form.
        return num(value) + QStringLiteral("   ") + (p <= 2 ? QString() : placeName(place));
    });
    sheet.instruction = kRoundingInstruction;
    return sheet;
}

const KindTable<Options> &kinds()
{
    // Entry order is the list order of ComboBox1. Only Sayı Yazma carries NumberWords, the mark
    // that prints long words in one wide column.
    static const KindTable<Options> table = {
        {{QStringLiteral("Sayı Okuma")}, generateNumberReading},
        {{QStringLiteral("Sayı Yazma")}, generateNumberWriting, NumberWords},
        {{QStringLiteral("Karşılaştırma")}, generateComparison},
        {{QStringLiteral("Sıralama")}, generateOrdering},
        {{QStringLiteral("Tek ve Çift Sayılar")}, generateOddEven},
        {{QStringLiteral("Sayı Yuvarlama")}, generateRounding},
    };
    return table;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.operation}, rng, options, dialogs);
}

} // namespace sayilar
