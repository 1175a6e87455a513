// What the whole-number sheets promise: the Turkish words read back to a
// number of the chosen digits, comparing pairs and ordering rows in range,
// the instructions, and the rounding place names.

#include "testsupport.h"

#include "core/random.h"
#include "topics/sayilar/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace sayilar;

namespace {

// Eight fixed seeds; the first seed is the only seeded state the sheet tests depend on.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

long long power10(int e)
{
    long long p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

RandomSource seeded(uint32_t seed)
{
    RandomSource rng;
    rng.seed(seed);
    return rng;
}

// Collects the question texts from FirstQuestion to LastQuestion; entry 0 is checked separately
// where needed.
QStringList questions(const Sheet &sheet)
{
    QStringList out;
    for (int q = FirstQuestion; q <= LastQuestion; ++q)
        out << sheet.SoruMetinleri(QuestionField, q);
    return out;
}

// Reads the words back: returns -1 when a word is not a number word or the
// words are not in the order hundreds, tens, units within each group.
long long readWords(const QString &text)
{
    // A word's index plus one is its value: "bir" → 1, "on" → 10 in the tens list.
    static const QStringList units = {"bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const QStringList tens = {"on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
    if (text == QStringLiteral("sıfır"))
        return 0;
    long long total = 0;
    long long group = 0;
    int stage = 0; // 0 nothing yet, 1 hundreds read, 2 tens read, 3 units read
    // Splitting with SkipEmptyParts lets leading blanks and double blanks (" bin ", "milyon  bin")
    // parse like single ones.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        // A scale word closes the current group: it multiplies the group into total and resets
        // group and stage for the next one.
        if (w == QStringLiteral("milyon") || w == QStringLiteral("bin")) {
            const long long scale = w == QStringLiteral("milyon") ? 1000000 : 1000;
            // "bin" alone stands for one thousand; an empty millions group stays 0.
            if (scale == 1000 && stage == 0)
                group = 1;
            // Example "iki yüz bin": the group is 200, so total gains 200000.
            total += group * scale;
            group = 0;
            stage = 0;
        } else if (i + 1 < words.size() && words.at(i + 1) == QStringLiteral("yüz")) {
            const int d = units.indexOf(w) + 1;
            if (d < 2 || stage != 0)
                return -1;
            group += 100 * d;
            stage = 1;
            // Skips the "yüz" already consumed.
            ++i;
        } else if (w == QStringLiteral("yüz")) {
            if (stage != 0)
                return -1;
            group += 100;
            stage = 1;
        } else if (tens.contains(w)) {
            // Tens after tens or units break the order, so the text is rejected.
            if (stage >= 2)
                return -1;
            group += 10 * (tens.indexOf(w) + 1);
            stage = 2;
        } else if (units.contains(w)) {
            if (stage >= 3)
                return -1;
            group += units.indexOf(w) + 1;
            stage = 3;
        } else {
            return -1;
        }
    }
    // The last group has no scale word; it is added as is. Example "dokuz yüz kırk bir": 900, then
    // 940, then 941.
    return total + group;
}

} // namespace

class TestSayilarGenerators : public QObject
{
    Q_OBJECT
private slots:
    void wordsOfEveryDigitCount_data()
    {
        QTest::addColumn<int>("p");
        for (int p = 1; p <= 9; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 digits").arg(p))) << p;
    }
    // Every text reads back to a number below 10^p and never says "bir bin"
    // for one thousand or "bir yüz".
    void wordsOfEveryDigitCount()
    {
        QFETCH(int, p);
        ScriptedDialogs dialogs;
        std::set<long long> values;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateNumberWriting(rng, Options{p}, dialogs);
            QCOMPARE(sheet.instruction, QStringLiteral("Aşağıdaki sayıları rakamla yazınız."));
            // Entry 0 of the question field stays empty; questions start at 1.
            QVERIFY(sheet.SoruMetinleri(QuestionField, 0).isEmpty());
            const QStringList texts = questions(sheet);
            for (int q = 1; q <= LastQuestion; ++q) {
                const QString &text = texts.at(q - 1);
                const long long value = readWords(text);
                QVERIFY2(value >= 0, qPrintable(text));
                QVERIFY2(value < power10(p), qPrintable(text));
                // "bir bin" is refused at the start of the text or right after the millions.
                static const QRegularExpression oneThousand(QStringLiteral("(^|milyon +)bir bin"));
                QVERIFY2(!oneThousand.match(text).hasMatch(), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("bir yüz")), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("   ")), qPrintable(text));
                // sıfır appears exactly when the value read is 0 and there is a single group (p ≤
                // 3).
                QCOMPARE(text == QStringLiteral("sıfır"), value == 0 && p <= 3);
                // The units group of the last row of each column has one digit at most.
                if ((q == 24 || q == 48) && (p == 5 || p == 6))
                    QVERIFY2(value % 1000 < 10, qPrintable(text));
                values.insert(value);
            }
        }
        // The top digit is not forced: shorter numbers occur beside full ones
        // (except with 4 digits, where "bin" always stands first).
        QVERIFY(*values.rbegin() >= power10(p - 1));
        // values is ordered, so rbegin is the largest value and begin the smallest.
        if (p != 4)
            QVERIFY(*values.begin() < power10(p - 1));
    }

    void wordEdgeCases_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("pattern");
        // everyText true means each text of the forty seeds must match. False means at least one
        // text anywhere must match.
        QTest::addColumn<bool>("everyText");
        QTest::newRow("1 digit: a single word or sıfır")
            << 1 << "^(sıfır|bir|iki|üç|dört|beş|altı|yedi|sekiz|dokuz)$" << true;
        QTest::newRow("1 digit: sıfır occurs") << 1 << "^sıfır$" << false;
        QTest::newRow("3 digits: sıfır occurs") << 3 << "^sıfır$" << false;
        QTest::newRow("4 digits: bin with a leading blank, then hundreds") << 4 << "^ bin [a-zçğıöşü]+ yüz " << false;
        QTest::newRow("4 digits: every text begins with the thousands") << 4 << "^([a-zçğıöşü]+)? bin " << true;
        QTest::newRow("5 digits: units 0 before bin gives two blanks") << 5 << "^[a-zçğıöşü]+  bin " << false;
        QTest::newRow("7 digits: never a bare milyon") << 7 << "^(?! *milyon)" << true;
        QTest::newRow("7 digits: millions 0 leave the thousands first") << 7 << "^(?!.*milyon).* bin " << false;
        QTest::newRow("8 digits: milyon bin") << 8 << " milyon  bin " << false;
        QTest::newRow("9 digits: every text has bin") << 9 << " bin " << true;
        QTest::newRow("9 digits: never a bare milyon") << 9 << "^(?! *milyon)" << true;
        QTest::newRow("9 digits: millions 0 leave the thousands first") << 9 << "^(?!.*milyon)" << false;
    }
    // Each pattern shows up in the sheets of a few dozen seeds (or holds for every text).
    void wordEdgeCases()
    {
        QFETCH(int, p);
        QFETCH(QString, pattern);
        QFETCH(bool, everyText);
        const QRegularExpression re(pattern);
        ScriptedDialogs dialogs;
        bool found = false;
        // Seeds 1 to 40 are used here, not kSeeds, to give rare shapes more chances.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomSource rng = seeded(seed);
            for (const QString &text : questions(generateNumberWriting(rng, Options{p}, dialogs))) {
                if (re.match(text).hasMatch())
                    found = true;
                else if (everyText)
                    QFAIL(qPrintable(text));
            }
        }
        // found is shared across all seeds, so one match in any sheet is enough.
        QVERIFY(found);
    }

    void numberReading_data()
    {
        QTest::addColumn<int>("p");
        for (int p = 1; p <= 9; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 digits").arg(p))) << p;
    }
    // From p div 2 + 1 to p digits, no leading zero; p = 2 always two digits.
    void numberReading()
    {
        QFETCH(int, p);
        ScriptedDialogs dialogs;
        std::set<int> lengths;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateNumberReading(rng, Options{p}, dialogs);
            QCOMPARE(sheet.instruction, QStringLiteral("Aşağıdaki sayıların okunuşunu yazınız."));
            for (const QString &text : questions(sheet)) {
                // Digits only, with no leading zero.
                QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]*$")).match(text).hasMatch(), qPrintable(text));
                // Example p = 7: lengths from 4 to 7.
                QVERIFY2(text.size() >= p / 2 + 1 && text.size() <= p, qPrintable(text));
                lengths.insert(int(text.size()));
            }
        }
        // The full length must occur; from 4 digits up the shortest allowed length must occur too.
        QVERIFY(lengths.count(p));
        if (p >= 4)
            QVERIFY(lengths.count(p / 2 + 1));
    }

    void comparison_data()
    {
        QTest::addColumn<int>("p");
        for (int p = 1; p <= 9; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 digits").arg(p))) << p;
    }
    void comparison()
    {
        QFETCH(int, p);
        ScriptedDialogs dialogs;
        const QRegularExpression re(QStringLiteral("^([1-9][0-9]*) \\.\\.\\.\\.\\. ([1-9][0-9]*)$"));
        int small = 0;
        int total = 0;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateComparison(rng, Options{p}, dialogs);
            QCOMPARE(sheet.instruction, QStringLiteral("Aşağıdaki sayıları karşılaştırınız."));
            for (const QString &text : questions(sheet)) {
                const auto m = re.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(text));
                for (int i : {1, 2}) {
                    const long long v = m.captured(i).toLongLong();
                    // Each number lies from 1 to 10^p inclusive.
                    QVERIFY(v >= 1 && v <= power10(p));
                    ++total;
                    // Counts numbers below 10^(p/2), e.g. below 100 when p = 4.
                    if (v < power10(p / 2))
                        ++small;
                }
            }
        }
        // Below 10^(p div 2) only after two redraws: without them at least one
        // number in seven would be that small, with them fewer than one in ten.
        if (p >= 4)
            QVERIFY2(small * 10 < total, qPrintable(QString::number(small)));
    }

    void ordering_data()
    {
        QTest::addColumn<int>("p");
        for (int p = 1; p <= 9; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 digits").arg(p))) << p;
    }
    void ordering()
    {
        QFETCH(int, p);
        ScriptedDialogs dialogs;
        std::set<QString> instructions;
        int repeats = 0;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateOrdering(rng, Options{p}, dialogs);
            instructions.insert(sheet.instruction);
            const QStringList texts = questions(sheet);
            for (int q = 1; q <= LastQuestion; ++q) {
                const QStringList parts = texts.at(q - 1).split(QStringLiteral(", "));
                QCOMPARE(parts.size(), 5);
                // These rows draw their five numbers from Rastgele(9999). A duplicate redraw uses
                // the full range, so at most one number above 9999 is tolerated.
                const bool shortRow = p > 4 && (q == 1 || q == 24 || q == 25 || q == 48);
                int longOnes = 0;
                for (const QString &part : parts) {
                    QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]*$")).match(part).hasMatch(),
                             qPrintable(part));
                    // Each number stays within 10^p - 1.
                    QVERIFY(part.toLongLong() <= power10(p) - 1);
                    if (part.toLongLong() > 9999)
                        ++longOnes;
                }
                if (shortRow)
                    QVERIFY2(longOnes <= 1, qPrintable(texts.at(q - 1)));
                // Fewer than five distinct strings means a repeat survived the single redraw.
                if (std::set<QString>(parts.begin(), parts.end()).size() < 5)
                    ++repeats;
            }
        }
        // Over the eight seeds both directions must appear.
        QCOMPARE(instructions,
                 (std::set<QString>{QStringLiteral("Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız."),
                                    QStringLiteral("Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.")}));
        // After one redraw each a repeat may remain, but rarely except with one digit.
        if (p >= 3)
            QVERIFY2(repeats <= 2, qPrintable(QString::number(repeats)));
    }

    void oddEven_data()
    {
        QTest::addColumn<int>("p");
        // Only 1, 5 and 9 digits are checked here.
        for (int p : {1, 5, 9})
            QTest::newRow(qPrintable(QStringLiteral("%1 digits").arg(p))) << p;
    }
    void oddEven()
    {
        QFETCH(int, p);
        ScriptedDialogs dialogs;
        std::set<QString> instructions;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateOddEven(rng, Options{p}, dialogs);
            instructions.insert(sheet.instruction);
            for (const QString &text : questions(sheet)) {
                const QStringList parts = text.split(QStringLiteral(", "));
                QCOMPARE(parts.size(), 5);
                for (const QString &part : parts)
                    QVERIFY(part.toLongLong() >= 1 && part.toLongLong() <= power10(p));
            }
        }
        QCOMPARE(instructions, (std::set<QString>{QStringLiteral("Aşağıdaki sayılardan çift olanları işaretleyiniz."),
                                                  QStringLiteral("Aşağıdaki sayılardan tek olanları işaretleyiniz.")}));
    }

    void rounding_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<QStringList>("names");
        // names are the place names allowed for p. notice tells whether generating must log the
        // rounding warning.
        QTest::addColumn<bool>("notice");
        QTest::newRow("1 digit: raised to 2, no place name") << 1 << QStringList{""} << true;
        QTest::newRow("2 digits: no place name") << 2 << QStringList{""} << false;
        QTest::newRow("3 digits") << 3 << QStringList{"(onlar)", "(yüzler)"} << false;
        QTest::newRow("5 digits") << 5 << QStringList{"(onlar)", "(yüzler)", "(binler)", "(onbinler)"} << false;
        QTest::newRow("6 digits") << 6 << QStringList{"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"}
                                  << false;
        QTest::newRow("8 digits: yüzbinler for places 5 to 7")
            << 8 << QStringList{"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"} << false;
    }
    void rounding()
    {
        QFETCH(int, p);
        QFETCH(QStringList, names);
        QFETCH(bool, notice);
        const QRegularExpression re(QStringLiteral("^([1-9][0-9]*)   (.*)$"));
        std::set<QString> seen;
        for (uint32_t seed : kSeeds) {
            // A fresh dialog log per seed, so each sheet's notices are checked on their own.
            ScriptedDialogs dialogs;
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateRounding(rng, Options{p}, dialogs);
            QCOMPARE(sheet.instruction, QStringLiteral("Aşağıdaki sayıları yuvarlayınız."));
            QCOMPARE(dialogs.log, notice ? QStringList{"notice:" + roundingWarning()} : QStringList{});
            // Numbers have at least two digits even when p is 1.
            const int digits = qMax(p, 2);
            for (const QString &text : questions(sheet)) {
                const auto m = re.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(text));
                const int length = int(m.captured(1).size());
                // Two digits give exactly two-digit numbers; otherwise the length is p - 1 or p.
                if (digits == 2)
                    QCOMPARE(length, 2);
                else
                    QVERIFY(length == digits - 1 || length == digits);
                QVERIFY2(names.contains(m.captured(2)), qPrintable(text));
                seen.insert(m.captured(2));
                // The place lies below the number's leading digit.
                const int place = names.indexOf(m.captured(2)) + 1;
                if (digits > 2 && place < 5)
                    QVERIFY2(place <= length - 1, qPrintable(text));
            }
        }
        // Every allowed name must occur across the seeds, and no other.
        QCOMPARE(seen, std::set<QString>(names.begin(), names.end()));
    }

    void kindTable()
    {
        // The kind table lists its items in this order.
        QCOMPARE(kinds().items(), (QStringList{"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama",
                                            "Tek ve Çift Sayılar", "Sayı Yuvarlama"}));
        RandomSource rng = seeded(5);
        const uint64_t before = rng.state();
        ScriptedDialogs dialogs;
        // An empty text and a bare "Sayı" both give no sheet, and neither draws from rng, as the
        // state check below shows.
        QVERIFY(!kinds().run({QString()}, rng, Options{3}, dialogs));
        QVERIFY(!generate(rng, Options{3, QStringLiteral("Sayı")}, dialogs));
        QCOMPARE(rng.state(), before);
        // direct starts from the same seed and runs the same sheets in the same order, so it stays
        // in step with rng.
        RandomSource direct = seeded(5);
        const auto viaTable = kinds().run({QStringLiteral("Sıralama")}, rng, Options{4}, dialogs);
        QVERIFY(viaTable);
        QCOMPARE(viaTable->SoruMetinleri, generateOrdering(direct, Options{4}, dialogs).SoruMetinleri);
        // The topic's entry runs the kind its text names, with its digit count.
        const auto viaEntry = generate(rng, Options{7, QStringLiteral("Sayı Okuma")}, dialogs);
        QVERIFY(viaEntry);
        QCOMPARE(viaEntry->SoruMetinleri, generateNumberReading(direct, Options{7}, dialogs).SoruMetinleri);
        QCOMPARE(viaEntry->instruction, kNumberReadingInstruction);
        // Equal states show that the table and the entry draw exactly as the direct calls do.
        QCOMPARE(rng.state(), direct.state());
        // Only the number words carry the mark of the wide column.
        for (const auto &kind : kinds().kinds())
            QCOMPARE(kind.has(NumberWords), kind.texts == QStringList{QStringLiteral("Sayı Yazma")});
    }

    void buildNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("kind");
        // Each length is paired with draw kinds 0, 1 and 2.
        for (int n : {1, 2, 5, 9})
            for (int k = 0; k < 3; ++k)
                QTest::newRow(qPrintable(QStringLiteral("%1 digits, draw %2").arg(n).arg(k))) << n << k;
    }
    // Exactly n digits; zeros below the leading digit as often as the kind of draw makes them.
    void buildNumber()
    {
        QFETCH(int, n);
        QFETCH(int, kind);
        int zeros = 0;
        int digits = 0;
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            RandomSource rng = seeded(seed);
            // 1000 seeds per row, each building one number.
            const int v = SayiKur(rng, n, DigitDraw(kind));
            const QString text = QString::number(v);
            QCOMPARE(text.size(), n);
            // Only the digits below the leading one are counted, since the leading digit is never
            // 0.
            for (int i = 1; i < n; ++i, ++digits)
                zeros += text.at(i) == QLatin1Char('0');
        }
        // Zeros grow more frequent with each extra draw: about 1, 19 and 27 in 100.
        if (n > 1) {
            const double share = double(zeros) / digits;
            // 0.10, 0.19 and 0.271 equal 1 - 0.9, 1 - 0.9² and 1 - 0.9³, the chance that at least
            // one of one, two or three tries gives zero, with a tolerance of 0.04.
            const double expected[] = {0.10, 0.19, 0.271};
            QVERIFY2(qAbs(share - expected[kind]) < 0.04, qPrintable(QString::number(share)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSayilarGenerators)
#include "tst_sayilar_generators.moc"
