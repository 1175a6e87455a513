// The written "Sorulik.txt" of the classic generator, read back byte by byte:
// line ends, code page 1254, the number of lines, and the properties each
// kind promises the teacher, across several seeds.

#include "eski_testsupport.h"

#include <QRegularExpression>

#include <functional>
#include <map>

using namespace eskitest;

namespace {

// Drives the classic generator window through Bench and checks the lines it writes. Each row of
// linesKeepTheirPromises picks a menu item, fills in the count, the lists and the check box, and
// presses the button once per seed in kSeeds. The file is read back with fileLines. Every line
// goes to the checker in checkers() chosen by the row's data tag; the checker returns a fault text
// and records cases in one Seen shared across seeds. Afterwards, every name in the row's mustSee
// must have been recorded. The other slots check exact line counts for odd count texts,
// replacement of the file by a second press, and single code page 1254 bytes for Turkish letters
// and the division sign.
const uint32_t kSeeds[] = {1, 42, 2011, 1700000001u, 4000000000u};
// 150 lines over five seeds give 750 lines per row, the pool in which every mustSee case has to
// turn up.
const int kLines = 150;

// What a checker saw over every line of every seed, so a row can demand that
// the rare cases really came up.
struct Seen
{
    // Labels inserted by the checkers. It is a set, so a case seen many times counts once.
    QSet<QString> cases;
};

// Returns an empty text when the line is right, else what is wrong with it.
using Checker = std::function<QString(const QString &line, Seen &seen)>;

// The anchors force the whole line to match the pattern, not just a part of it.
QRegularExpressionMatch fullMatch(const QString &pattern, const QString &line)
{
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(line);
}

// A written whole number: "0" or no leading zero.
const QString kNumber = QStringLiteral("(0|[1-9][0-9]*)");

// Units first, with zeros for missing digits.
int digitAt(const QString &number, int unitsFirst)
{
    // Example: digitAt("407", 0) is 7, digitAt("407", 2) is 4 and digitAt("407", 3) is 0.
    const int i = number.size() - 1 - unitsFirst;
    return i >= 0 ? number.at(i).digitValue() : 0;
}

// Accepts a line of two numbers without leading zeros. The first may have at most maxFirst digits;
// the second at most maxSecond and never more than the first. Every column sum, with missing
// digits as 0, must be at most 9. The digit counts are recorded, e.g. "4+3 digits".
QString noCarryAddition(const QString &line, Seen &seen, int maxFirst, int maxSecond)
{
    const auto m = fullMatch(QStringLiteral("([1-9][0-9]*)\\+([1-9][0-9]*)="), line);
    if (!m.hasMatch())
        return QStringLiteral("not two numbers without leading zeros");
    const QString a = m.captured(1), b = m.captured(2);
    if (a.size() > maxFirst || b.size() > maxSecond || b.size() > a.size())
        return QStringLiteral("too many digits");
    // Because b is never longer than a, running over a's columns covers every column of the sum.
    for (int i = 0; i < a.size(); ++i)
        if (digitAt(a, i) + digitAt(b, i) > 9)
            return QStringLiteral("a column sums to ten or more");
    seen.cases.insert(QStringLiteral("%1+%2 digits").arg(a.size()).arg(b.size()));
    return {};
}

// Keys are the data tags of the linesKeepTheirPromises rows. A tag missing here makes the at()
// lookup throw std::out_of_range.
const std::map<QString, Checker> &checkers()
{
    static const std::map<QString, Checker> table = {
        {"102 single digits",
         [](const QString &l, Seen &s) { return noCarryAddition(l, s, 1, 1); }},
        {"102 up to 4 and 3 digits",
         [](const QString &l, Seen &s) { return noCarryAddition(l, s, 4, 3); }},
        {"103 carry out of the units",
         [](const QString &l, Seen &s) -> QString {
             // Two non-zero digits plus one digit, where the units must carry. Example: "81+9="
             // passes with 1+9=10, while "81+8=" fails. The units digit is recorded so the row can
             // demand both 1 and 9.
             const auto m = fullMatch(QStringLiteral("([1-9])([1-9])\\+([0-9])="), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a two-digit number plus a digit");
             if (m.captured(2).toInt() + m.captured(3).toInt() < 10)
                 return QStringLiteral("units below ten");
             s.cases.insert(QStringLiteral("units ") + m.captured(2));
             return {};
         }},
        {"105 two or three numbers",
         [](const QString &l, Seen &s) -> QString {
             if (!l.endsWith(u'='))
                 return QStringLiteral("no =");
             // Drops the final = and splits on +. Each term must be 0 or have no leading zero, and
             // be at most 4 characters long.
             const QStringList terms = l.chopped(1).split(u'+');
             if (terms.size() < 2 || terms.size() > 3)
                 return QStringLiteral("%1 numbers").arg(terms.size());
             for (const QString &t : terms)
                 if (!fullMatch(kNumber, t).hasMatch() || t.size() > 4)
                     return QStringLiteral("bad number ") + t;
             s.cases.insert(QStringLiteral("%1 numbers").arg(terms.size()));
             return {};
         }},
        {"106 fractions without leading zeros",
         [](const QString &l, Seen &s) -> QString {
             // kNumber fills all four %1 places, so groups 1 and 3 hold the whole parts and groups
             // 2 and 4 the fractions. A fraction of exactly 0 is recorded so its row can demand
             // it.
             const auto m = fullMatch(QStringLiteral("%1,%1\\+%1,%1=").arg(kNumber), l);
             if (!m.hasMatch())
                 return QStringLiteral("not two decimals without leading zeros");
             for (int i : {1, 3})
                 if (m.captured(i).size() > 2)
                     return QStringLiteral("whole part too long");
             for (int i : {2, 4}) {
                 if (m.captured(i).size() > 3)
                     return QStringLiteral("fractional part too long");
                 if (m.captured(i) == QStringLiteral("0"))
                     s.cases.insert(QStringLiteral("fraction 0"));
             }
             return {};
         }},
        {"205 second whole part smaller",
         [](const QString &l, Seen &s) -> QString {
             const auto m = fullMatch(QStringLiteral("%1,%1-%1,%1=").arg(kNumber), l);
             if (!m.hasMatch())
                 return QStringLiteral("not two decimals");
             // Whole parts are compared as numbers. When the first is 1, the second must be 0,
             // which is the tightest case and is recorded.
             if (m.captured(3).toInt() >= m.captured(1).toInt())
                 return QStringLiteral("second whole part not below the first");
             if (m.captured(1).toInt() == 1)
                 s.cases.insert(QStringLiteral("first whole part 1"));
             return {};
         }},
        {"402 one-digit divisors",
         [](const QString &l, Seen &s) -> QString {
             const auto m = fullMatch(QStringLiteral("([1-9][0-9]*)÷([2-9])="), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a division by one digit from 2 to 9");
             const int dividend = m.captured(1).toInt(), divisor = m.captured(2).toInt();
             // The dividend must be at least the divisor, below 1000, and an exact multiple.
             if (dividend >= 1000 || dividend < divisor || dividend % divisor != 0)
                 return QStringLiteral("dividend out of range or not a multiple");
             s.cases.insert(QStringLiteral("divisor ") + m.captured(2));
             return {};
         }},
        {"402 two-digit divisors with remainders",
         [](const QString &l, Seen &s) -> QString {
             const auto m = fullMatch(QStringLiteral("([1-9][0-9]*)÷([1-9][0-9]?)="), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a division by at most two digits");
             const int dividend = m.captured(1).toInt(), divisor = m.captured(2).toInt();
             // Remainders are allowed here; a line with one is recorded, as is the divisor's
             // length.
             if (divisor < 2 || dividend >= 1000 || dividend < divisor)
                 return QStringLiteral("out of range");
             s.cases.insert(QStringLiteral("divisor digits %1").arg(m.captured(2).size()));
             if (dividend % divisor != 0)
                 s.cases.insert(QStringLiteral("remainder"));
             return {};
         }},
        {"501 8 to 15 digits",
         [](const QString &l, Seen &s) -> QString {
             if (!fullMatch(QStringLiteral("[1-9][0-9]{7,14}"), l).hasMatch())
                 return QStringLiteral("not 8 to 15 digits without a leading zero");
             // The length is recorded so the row can demand both 8 and 15.
             s.cases.insert(QStringLiteral("length %1").arg(l.size()));
             return {};
         }},
        {"603 whole multiples",
         [](const QString &l, Seen &s) -> QString {
             // Units are ranked from seconds to years. Going down, the value must be 2 to 21.
             // Going up, it must be 2 to 10 whole factors. Example: "2880 dk=.....gün" passes (2 ×
             // 1440), while "1440 dk=.....gün" fails because it is only 1.
             const auto m = fullMatch(QStringLiteral("([0-9]+) (sn|dk|sa|gün|ay|yıl)=\\.{5}(sn|dk|sa|gün|ay|yıl)"), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a time conversion");
             const int value = m.captured(1).toInt();
             const QString from = m.captured(2), to = m.captured(3);
             const QStringList order{"sn", "dk", "sa", "gün", "ay", "yıl"};
             const int rankFrom = int(order.indexOf(from)), rankTo = int(order.indexOf(to));
             if (rankFrom == rankTo)
                 return QStringLiteral("same unit");
             if (rankTo < rankFrom) {
                 if (value < 2 || value > 21)
                     return QStringLiteral("value out of 2..21");
                 s.cases.insert(QStringLiteral("down"));
                 return {};
             }
             // Any upward pair not listed here counts as unexpected; each listed pair is recorded
             // so the row can demand all nine.
             static const std::map<QString, int> factors = {
                 {"sn>dk", 60}, {"sn>sa", 3600}, {"dk>sa", 60}, {"dk>gün", 1440}, {"sa>gün", 24},
                 {"sa>ay", 720}, {"gün>ay", 30}, {"gün>yıl", 365}, {"ay>yıl", 12}};
             const auto f = factors.find(from + u'>' + to);
             if (f == factors.end())
                 return QStringLiteral("unexpected conversion");
             if (value % f->second != 0 || value / f->second < 2 || value / f->second > 10)
                 return QStringLiteral("not a whole multiple from 2 to 10");
             s.cases.insert(from + u'>' + to);
             return {};
         }},
        {"601 whole results",
         [](const QString &l, Seen &s) -> QString {
             // Groups 2 and 3 hold the prefixes, with the bare unit as an empty capture matching
             // "" in levels. Going to a larger prefix, the value must be divisible by 10 to the
             // gap. Example: "300 cl=..........dl" has gap 1 and passes; "305 cl" would fail.
             const auto m = fullMatch(QStringLiteral("%1 (m|c|d|da|h|k)?l=\\.{10}(m|c|d|da|h|k)?l").arg(kNumber), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a volume conversion");
             const QStringList levels{"m", "c", "d", "", "da", "h", "k"};
             const int from = int(levels.indexOf(m.captured(2))), to = int(levels.indexOf(m.captured(3)));
             if (from == to)
                 return QStringLiteral("same unit");
             if (to > from) {
                 qint64 p = 1;
                 for (int i = from; i < to; ++i)
                     p *= 10;
                 if (m.captured(1).toLongLong() % p != 0)
                     return QStringLiteral("result not whole");
                 s.cases.insert(QStringLiteral("up"));
             }
             return {};
         }},
        {"602 neighbouring units",
         [](const QString &l, Seen &s) -> QString {
             // Only g, kg and t match, so this checker fits the Gram row. Units must be
             // neighbours, and going up the value must be a multiple of 1000.
             const auto m = fullMatch(QStringLiteral("%1 (g|kg|t)=\\.{10}(g|kg|t)").arg(kNumber), l);
             if (!m.hasMatch())
                 return QStringLiteral("not a mass conversion");
             const QStringList units{"g", "kg", "t"};
             const int from = int(units.indexOf(m.captured(2))), to = int(units.indexOf(m.captured(3)));
             if (qAbs(from - to) != 1)
                 return QStringLiteral("not neighbours");
             if (to > from && m.captured(1).toInt() % 1000 != 0)
                 return QStringLiteral("result not whole");
             s.cases.insert(to > from ? QStringLiteral("up") : QStringLiteral("down"));
             return {};
         }},
    };
    return table;
}

} // namespace

class TestEskiFile : public QObject
{
    Q_OBJECT
private slots:
    // Row names double as keys into checkers(). item is the object name of a menu action, and an
    // empty list text leaves that list untouched.
    void linesKeepTheirPromises_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("list1");
        QTest::addColumn<QString>("list2");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QStringList>("mustSee");

        auto row = [](const char *checker, const char *item, const char *l1, const char *l2, bool check,
                      QStringList mustSee) {
            QTest::newRow(checker) << QString::fromUtf8(item) << QString::fromUtf8(l1) << QString::fromUtf8(l2)
                                   << check << mustSee;
        };
        row("102 single digits", "Eldesiztoplamailemi1", "1", "9", false, {"1+1 digits"});
        // With limits 4 and 3, the row also demands that single-digit sums still come up.
        row("102 up to 4 and 3 digits", "Eldesiztoplamailemi1", "4", "3", false, {"4+3 digits", "1+1 digits"});
        row("103 carry out of the units", "Eldelitoplamailemibasit1", "", "", false, {"units 1", "units 9"});
        row("105 two or three numbers", "kidenfazlasayiletoplama1", "3", "4", false, {"2 numbers", "3 numbers"});
        row("106 fractions without leading zeros", "Ondalklsayiletoplama1", "2", "3", false, {"fraction 0"});
        row("205 second whole part smaller", "Ondalksaylarilekarma1", "3", "2", false, {"first whole part 1"});
        row("402 one-digit divisors", "leriblme345snf1", "3", "3", false, {"divisor 2", "divisor 9"});
        row("402 two-digit divisors with remainders", "leriblme345snf1", "3", "5", true,
            {"divisor digits 1", "divisor digits 2", "remainder"});
        row("501 8 to 15 digits", "Doalsayokuma1", "15", "", false, {"length 8", "length 15"});
        row("603 whole multiples", "Zaman1", "", "", false,
            {"down", "sn>dk", "sn>sa", "dk>sa", "dk>gün", "sa>gün", "sa>ay", "gün>ay", "gün>yıl", "ay>yıl"});
        row("601 whole results", "leriseviye1", "Litre", "Doğal Sayılı", false, {"up"});
        row("602 neighbouring units", "Basit1", "Gram", "", false, {"up", "down"});
    }
    void linesKeepTheirPromises()
    {
        QFETCH(QString, item);
        QFETCH(QString, list1);
        QFETCH(QString, list2);
        QFETCH(bool, check);
        QFETCH(QStringList, mustSee);
        // The checker is chosen by the current data tag, so renaming a row needs the same change
        // to its checkers() key.
        const Checker checker = checkers().at(QString::fromUtf8(QTest::currentDataTag()));

        Bench bench;
        Seen seen;
        for (uint32_t seed : kSeeds) {
            // The global source is reseeded before each press so each seed writes a fixed file,
            // while Seen keeps collecting across all seeds.
            randomSource().seed(seed);
            QVERIFY(bench.press({item, QString::number(kLines), list1, list2, check}));
            // A valid press must show no dialog at all.
            QCOMPARE(bench.dialogs().log, QStringList());
            bool ok = false;
            const QStringList lines = fileLines(bench.bytes(), &ok);
            QVERIFY2(ok, "every line ends in CR LF and is code page 1254");
            QCOMPARE(lines.size(), kLines);
            for (const QString &line : lines) {
                const QString fault = checker(line, seen);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, \"%2\": %3").arg(seed).arg(line, fault)));
            }
        }
        for (const QString &c : mustSee)
            QVERIFY2(seen.cases.contains(c), qPrintable(QStringLiteral("never came up: ") + c));
    }

    void countsGiveExactlyThatManyLines_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("lines");
        // Zero and negative counts give an empty file, and spaces around the number are accepted.
        QTest::newRow("zero gives an empty file") << "0" << 0;
        QTest::newRow("negative gives an empty file") << "-5" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("blanks around the number") << " 7 " << 7;
    }
    void countsGiveExactlyThatManyLines()
    {
        QFETCH(QString, count);
        QFETCH(int, lines);
        Bench bench;
        randomSource().seed(5);
        // An earlier, longer file must not shine through.
        QVERIFY(bench.press({QStringLiteral("N20denkksaylarilekarma1"), QStringLiteral("40"), {}, {}, false}));
        // A 40-line file is written first, so extra lines left in the file would show up after the
        // shorter second press.
        QVERIFY(bench.press({QStringLiteral("N20denkksaylarilekarma1"), count, {}, {}, false}));
        const QByteArray bytes = bench.bytes();
        // Equal counts of CR LF and of LF mean no LF appears without its CR.
        QCOMPARE(bytes.count("\r\n"), lines);
        QCOMPARE(bytes.count('\n'), lines);
        QVERIFY(QFile::exists(bench.filePath()));
        // The note and the request to open follow as usual, also for no lines.
        QCOMPARE(bench.shell().opened.size(), 2);
        QCOMPARE(bench.shell().opened.last(), bench.filePath());
        QCOMPARE(bench.dialogs().log, QStringList());
    }

    void pressingTwiceReplacesTheFile()
    {
        Bench bench;
        randomSource().seed(77);
        // Five lines from this item, with the first list at 3 and the second left alone.
        const Press p{QStringLiteral("Onlukbozmaygerektirensaylarile1"), QStringLiteral("5"), QStringLiteral("3"), {}, false};
        QVERIFY(bench.press(p));
        const QByteArray first = bench.bytes();
        // The second press keeps the settings: only the button again.
        bench.control<QPushButton>(QStringLiteral("Button1"))->click();
        // The global source keeps advancing between presses, so the second file differs from the
        // first yet still holds five well-formed lines.
        const QByteArray second = bench.bytes();
        bool ok = false;
        QCOMPARE(fileLines(second, &ok).size(), 5);
        QVERIFY(ok);
        QVERIFY(first != second);
    }

    void turkishBytesOfCodePage1254()
    {
        Bench bench;
        randomSource().seed(3);
        QVERIFY(bench.press({QStringLiteral("Ondalksaylarileblme1"), QStringLiteral("3"), QStringLiteral("2"),
                             QStringLiteral("2"), false}));
        const QByteArray division = bench.bytes();
        // 0xF7 is the division sign in code page 1254, and each of the three lines holds one.
        QCOMPARE(division.count('\xF7'), 3);
        QVERIFY(!division.contains('\xC3')); // no UTF-8 sequences

        randomSource().seed(3);
        // Reseeded to 3 with 300 lines, which must include both year and day units.
        QVERIFY(bench.press({QStringLiteral("Zaman1"), QStringLiteral("300"), {}, {}, false}));
        const QByteArray time = bench.bytes();
        // 0xFD and 0xFC are ı and ü in code page 1254, each written as one byte.
        QVERIFY(time.contains(QByteArray("y\xFDl")));
        QVERIFY(time.contains(QByteArray("g\xFCn")));
        bool ok = false;
        const QStringList lines = fileLines(time, &ok);
        QVERIFY(ok);
        QVERIFY(lines.join(u' ').contains(QStringLiteral("yıl")));
        QVERIFY(lines.join(u' ').contains(QStringLiteral("gün")));
        // Every byte beyond ASCII must be one of those two, so no other non-ASCII byte may appear
        // in the time file.
        for (char c : time)
            QVERIFY2(uchar(c) < 0x80 || uchar(c) == 0xFD || uchar(c) == 0xFC, "only ı and ü beyond ASCII");
    }
};

QTEST_MAIN(TestEskiFile)
#include "tst_eski_file.moc"
