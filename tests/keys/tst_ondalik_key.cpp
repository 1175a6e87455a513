// The decimal answer key: hand-worked exercises, every generated exercise
// answered exactly, and the key page.

#include "core/key.h"
#include "core/random.h"
#include "topics/ondalik/generators.h"
#include "topics/ondalik/key.h"
#include "topics/ondalik/page.h"

#include <QRegularExpression>
#include "testsupport.h"

#include <QtTest>

#include <numeric>

using namespace ondalik;
using AnswerKind = SlotAnswer::Kind;

namespace {

// The sheet the options choose, as the window gets it.
Sheet generateSheet(RandomSource &rng, const Options &options)
{
    // Generates with the test's scripted dialogs; a missing sheet stops the whole run through
    // qFatal, naming the operation.
    ScriptedDialogs dialogs;
    const std::optional<Sheet> sheet = generate(rng, options, dialogs);
    if (!sheet)
        qFatal("no sheet for %s", qPrintable(options.operation));
    return *sheet;
}

// A decimal with a comma, or a whole number, as numerator over a power of ten.
struct Dec
{
    // An exact value num/den. From dec() the den is a power of ten matching the written places;
    // from mixed() it is the written denominator.
    qint64 num = 0, den = 1;
};

// Worked: "3,40" gives den 100 and num 3 × 100 + 40 = 340, keeping the trailing zero in the
// denominator; "12" gives 12/1.
Dec dec(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    Dec d;
    d.num = parts[0].toLongLong();
    if (parts.size() == 2) {
        for (int i = 0; i < parts[1].size(); ++i)
            d.den *= 10;
        d.num = d.num * d.den + parts[1].toLongLong();
    }
    return d;
}

// "W n/d" or "n/d" or "W" as numerator over denominator.
Dec mixed(const QString &text)
{
    // Reads the parts left to right: a whole W sets num, then "n/d" makes num W × d + n. "3 2/5"
    // gives 17/5, "1/2" gives 1/2, "7" gives 7/1.
    Dec d;
    for (const auto &p : text.trimmed().split(QLatin1Char(' '))) {
        if (p.contains(QLatin1Char('/'))) {
            const qint64 n = p.section(QLatin1Char('/'), 0, 0).toLongLong();
            d.den = p.section(QLatin1Char('/'), 1, 1).toLongLong();
            d.num = d.num * d.den + n;
        } else {
            d.num = p.toLongLong();
        }
    }
    return d;
}

bool equal(Dec a, Dec b)
{
    // Cross-multiplies, so unreduced forms compare equal: 5/10 against 1/2 gives 5 × 2 == 1 × 10.
    return a.num * b.den == b.num * a.den;
}

// A fresh slot sheet with only slot 1's text, whole, numerator and denominator set; the other
// slots stay as makeSlotSheet gives them.
QuestionTable oneText(const QString &metin, const QString &whole = {}, const QString &numerator = {},
                      const QString &denominator = {})
{
    QuestionTable t = makeSlotSheet().SoruMetinleri;
    t(SlotField::Metin, 1) = metin;
    t(SlotField::Tam, 1) = whole;
    t(SlotField::Pay, 1) = numerator;
    t(SlotField::Payda, 1) = denominator;
    return t;
}

// Instruction strings passed to answerSlot to choose how a slot is read; an instruction outside
// these, such as "?", gives no answer. kDescending is also compared with the generated sheet's
// instruction, so the texts must match exactly.
const QString kAddition = QStringLiteral("Aşağıdaki Toplama İşlemlerini Yapınız");
const QString kSubtraction = QStringLiteral("Aşağıdaki Çıkarma İşlemlerini Yapınız");
const QString kMultiplication = QStringLiteral("Aşağıdaki Çarpma İşlemlerini Yapınız");
const QString kDivision = QStringLiteral("Aşağıdaki Bölme İşlemlerini Yapınız");
const QString kReading = QStringLiteral("Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız");
const QString kToFraction = QStringLiteral("Aşağıdaki Ondalık Sayıları Kesre Çevriniz.");
const QString kEasy = QStringLiteral("Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çevriniz.");
const QString kHard = QStringLiteral("Aşağıdaki Kesirleri Ondalık Sayıya Çevriniz.");
const QString kDescending = QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız.");
const QString kAscending = QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız.");
const QString kCompare = QStringLiteral("Ondalık Sayıları Karşılaştırınız.");

} // namespace

class TestOndalikKey : public QObject
{
    Q_OBJECT

private slots:
    // The slot list is Metin, Tam, Pay, Payda, and shorter lists are padded with empty strings.
    // The fraction rows use " " as Metin and put the value in the other fields.
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QStringList>("slot"); // Metin, Tam, Pay, Payda
        QTest::addColumn<QString>("answer");

        QTest::newRow("whole plus decimal") << kAddition << QStringList{"7 + 0,25 ="} << "7,25";
        QTest::newRow("three terms") << kAddition << QStringList{"0,5 + 0,25 + 1,125 ="} << "1,875";
        QTest::newRow("trailing zero dropped") << kAddition << QStringList{"3,40 + 1,2 ="} << "4,6";
        QTest::newRow("sum is whole") << kAddition << QStringList{"0,75 + 0,25 ="} << "1";
        QTest::newRow("whole minus decimal") << kSubtraction << QStringList{"12 - 3,75 ="} << "8,25";
        QTest::newRow("borrow across places") << kSubtraction << QStringList{"5,01 - 4,9 ="} << "0,11";
        QTest::newRow("product of places") << kMultiplication << QStringList{"1,25 x 0,4 ="} << "0,5";
        QTest::newRow("product is whole") << kMultiplication << QStringList{"2,5 x 12 ="} << "30";
        QTest::newRow("even quotient") << kDivision << QStringList{"7,5 ÷ 2,5 ="} << "3";
        QTest::newRow("terminating quotient") << kDivision << QStringList{"1,2 ÷ 0,16 ="} << "7,5";
        // Rounded to hundredths behind "≈ ": 2,6 ÷ 0,3 = 8,666… gives 8,67, and 1,01 ÷ 3 = 0,3366…
        // gives 0,34.
        QTest::newRow("repeating quotient rounded") << kDivision << QStringList{"2,6 ÷ 0,3 ="} << "≈ 8,67";
        QTest::newRow("repeating quotient rounded down") << kDivision << QStringList{"1,01 ÷ 3 ="} << "≈ 0,34";
        QTest::newRow("reading thousandths") << kReading << QStringList{"12,075"} << "on iki tam binde yetmiş beş";
        QTest::newRow("reading tenths of zero") << kReading << QStringList{"0,5"} << "sıfır tam onda beş";
        QTest::newRow("reading hundredths with a zero")
            << kReading << QStringList{"3,40"} << "üç tam yüzde kırk";
        QTest::newRow("reading the largest")
            << kReading << QStringList{"99,999"} << "doksan dokuz tam binde dokuz yüz doksan dokuz";
        // The place word follows the written digits: "1,100" has three, so binde, and 100 is read
        // as yüz.
        QTest::newRow("reading one hundred thousandths") << kReading << QStringList{"1,100"} << "bir tam binde yüz";
        QTest::newRow("to fraction, simplified") << kToFraction << QStringList{"0,5"} << "= 5/10 = 1/2";
        QTest::newRow("to fraction with whole part") << kToFraction << QStringList{"3,40"} << "= 3 40/100 = 3 2/5";
        QTest::newRow("to fraction, already simplest") << kToFraction << QStringList{"2,007"} << "= 2 7/1000";
        QTest::newRow("decimal fraction to decimal")
            << kEasy << QStringList{" ", "5", "7", "1000"} << "= 5,007";
        QTest::newRow("decimal fraction without whole part")
            << kEasy << QStringList{" ", "", "30", "100"} << "= 0,3";
        QTest::newRow("fiftieths") << kHard << QStringList{" ", "", "10", "50"} << "= 0,2";
        QTest::newRow("hundred twenty-fifths with whole part")
            << kHard << QStringList{" ", "4", "117", "125"} << "= 4,936";
        // Equal values keep both written forms, joined by "=", as in 0,5 = 0,50.
        QTest::newRow("largest first with a tie")
            << kDescending << QStringList{"0,5     0,25     1,125     0,50"} << "1,125 > 0,5 = 0,50 > 0,25";
        QTest::newRow("smallest first")
            << kAscending << QStringList{"3,40     12,1     0,99     3,401"} << "0,99 < 3,40 < 3,401 < 12,1";
        QTest::newRow("equal with different places") << kCompare << QStringList{"0,5 ....... 0,50"} << "=";
        QTest::newRow("fewer places, larger") << kCompare << QStringList{"1,09 ....... 1,1"} << "<";
        QTest::newRow("whole part decides") << kCompare << QStringList{"12,3 ....... 9,99"} << ">";
    }

    void answersHandWorkedExercises()
    {
        QFETCH(QString, instruction);
        QFETCH(QStringList, slot);
        QFETCH(QString, answer);
        while (slot.size() < 4)
            slot << QString();
        const SlotAnswer a = answerSlot(oneText(slot[0], slot[1], slot[2], slot[3]), instruction, 1);
        QVERIFY(a.kind != AnswerKind::None);
        QCOMPARE(a.text, answer);
    }

    // No answer for an empty text, an unknown instruction, or a comparison whose side is not a
    // number.
    void unreadableSlotsHaveNoAnswer()
    {
        QCOMPARE(answerSlot(oneText(QString()), kAddition, 1).kind, AnswerKind::None);
        QCOMPARE(answerSlot(oneText(QStringLiteral("1,2 + 3,4 =")), QStringLiteral("?"), 1).kind, AnswerKind::None);
        QCOMPARE(answerSlot(oneText(QStringLiteral("a ....... 1,2")), kCompare, 1).kind, AnswerKind::None);
    }

    // Every kind over many seeds, each answer checked by the test's own arithmetic.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        int checked = 0;
        for (const auto &kind : kinds().kinds()) {
            for (uint32_t seed = 1; seed <= 30; ++seed) {
                RandomSource rng;
                // Seeds are spread by a large multiplier; every kind uses the same 30 seeds.
                rng.seed(seed * 15485863u);
                const Sheet sheet = generateSheet(rng, {kind.texts.first()});
                const QuestionTable &t = sheet.SoruMetinleri;
                // The copy shows that answerSheet leaves the question table unchanged.
                const Sheet before = sheet;
                const std::vector<SlotAnswer> answers = answerSheet(t, sheet.instruction);
                QVERIFY(t == before.SoruMetinleri);
                for (int s = kFirstSlot; s <= kLastSlot; ++s) {
                    const SlotAnswer &a = answers[size_t(s)];
                    const QString metin = t(SlotField::Metin, s);
                    const QString where =
                        QStringLiteral("%1 seed %2 slot %3: %4 -> %5").arg(kind.texts.first()).arg(seed).arg(s).arg(metin, a.text);
                    QVERIFY2(a.kind != AnswerKind::None, qPrintable(where));
                    if (a.kind == AnswerKind::Operation) {
                        static const QRegularExpression ops(QStringLiteral(" [-+x÷] "));
                        // Drops the trailing " =" and splits on the spaced operator. The operator
                        // is read just after the first term and applied to all terms: "0,5 + 0,25
                        // + 1,125 =" gives three terms and "+".
                        const QStringList terms = metin.chopped(2).split(ops);
                        const QString op = metin.mid(terms[0].size() + 1, 1);
                        const QString shown = a.text.startsWith(QStringLiteral("≈ ")) ? a.text.mid(2) : a.text;
                        const Dec r = dec(shown);
                        Dec expect = dec(terms[0]);
                        // Folds the terms into one exact fraction without reducing; division
                        // multiplies by the reciprocal, num × x.den over den × x.num.
                        for (int i = 1; i < terms.size(); ++i) {
                            const Dec x = dec(terms[i]);
                            if (op == QStringLiteral("+"))
                                expect = {expect.num * x.den + x.num * expect.den, expect.den * x.den};
                            else if (op == QStringLiteral("-"))
                                expect = {expect.num * x.den - x.num * expect.den, expect.den * x.den};
                            else if (op == QStringLiteral("x"))
                                expect = {expect.num * x.num, expect.den * x.den};
                            else
                                expect = {expect.num * x.den, expect.den * x.num};
                        }
                        if (a.text.startsWith(QStringLiteral("≈ "))) {
                            // Off by at most half a hundredth: |r - e| ≤ 1/200.
                            const qint64 diff = r.num * expect.den - expect.num * r.den;
                            QVERIFY2(200 * std::abs(diff) <= r.den * expect.den, qPrintable(where));
                            // Only a quotient may be approximate.
                            QCOMPARE(op, QStringLiteral("÷"));
                        } else {
                            QVERIFY2(equal(r, expect), qPrintable(where));
                        }
                        // No generated result may be negative, so subtractions never go below
                        // zero.
                        QVERIFY2(expect.num >= 0, qPrintable(where));
                    } else if (a.kind == AnswerKind::Reading) {
                        // Digits after the comma choose the place word: one gives onda, two gives
                        // yüzde, and any other count gives binde.
                        const int places = metin.section(QLatin1Char(','), 1).size();
                        const QString place = places == 1 ? QStringLiteral(" tam onda ")
                                              : places == 2 ? QStringLiteral(" tam yüzde ")
                                                            : QStringLiteral(" tam binde ");
                        QVERIFY2(a.text.contains(place), qPrintable(where));
                    } else if (a.kind == AnswerKind::ToFraction) {
                        // The text after "= " is split into its equal forms. Each must equal the
                        // decimal, the first must keep the decimal's power of ten (3,40 → 3
                        // 40/100), and the last must be reduced (3 2/5 is 17/5, gcd 1).
                        const QStringList sides = a.text.mid(2).split(QStringLiteral(" = "));
                        const Dec d = dec(metin);
                        for (const auto &side : sides)
                            QVERIFY2(equal(mixed(side), d), qPrintable(where));
                        QVERIFY2(mixed(sides[0]).den == d.den, qPrintable(where));
                        const Dec last = mixed(sides.last());
                        QVERIFY2(std::gcd(last.num, last.den) == 1, qPrintable(where));
                    } else if (a.kind == AnswerKind::ToDecimal) {
                        // The fraction from Tam, Pay and Payda, where an empty Tam reads as 0.
                        // Worked: 4 117/125 is 617/125, equal to "4,936" = 4936/1000 by
                        // cross-multiplication.
                        const Dec f{t(SlotField::Tam, s).toLongLong() * t(SlotField::Payda, s).toLongLong()
                                        + t(SlotField::Pay, s).toLongLong(),
                                    t(SlotField::Payda, s).toLongLong()};
                        QVERIFY2(equal(dec(a.text.mid(2)), f), qPrintable(where));
                    } else if (a.kind == AnswerKind::Ordering) {
                        // The numbers are given five spaces apart, and the answer is split on its
                        // spaced signs. Sorting both as strings shows that the same numbers
                        // appear, each as written.
                        const QStringList given = metin.split(QStringLiteral("     "));
                        static const QRegularExpression signs(QStringLiteral(" [<>=] "));
                        const QStringList order = a.text.split(signs);
                        QStringList sortedGiven = given, sortedOrder = order;
                        sortedGiven.sort();
                        sortedOrder.sort();
                        QCOMPARE(sortedOrder, sortedGiven);
                        const bool down = sheet.instruction == kDescending;
                        // Under the descending instruction neighbours must not increase, and under
                        // any other they must not decrease; ties pass either way.
                        for (int i = 1; i < order.size(); ++i) {
                            const Dec x = dec(order[i - 1]), y = dec(order[i]);
                            const qint64 c = x.num * y.den - y.num * x.den;
                            QVERIFY2(down ? c >= 0 : c <= 0, qPrintable(where));
                        }
                    } else {
                        QCOMPARE(a.kind, AnswerKind::Comparing);
                        const QStringList sides = metin.split(QStringLiteral(" ....... "));
                        const Dec x = dec(sides[0]), y = dec(sides[1]);
                        // The sign of the cross difference picks the expected "<", ">" or "=".
                        const qint64 c = x.num * y.den - y.num * x.den;
                        QCOMPARE(a.text, c < 0 ? QStringLiteral("<") : c > 0 ? QStringLiteral(">") : QStringLiteral("="));
                    }
                    ++checked;
                }
            }
        }
        // Guards against the loops covering too few slots.
        QVERIFY(checked > 5000);
    }

    void keyPageWritesBesideEveryExercise_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("twoColumns");
        for (const auto &kind : kinds().kinds()) {
            // Every kind is laid out both in two columns and in one column.
            QTest::newRow(qPrintable(kind.texts.first() + QStringLiteral(", two columns"))) << kind.texts.first() << true;
            QTest::newRow(qPrintable(kind.texts.first() + QStringLiteral(", one column"))) << kind.texts.first() << false;
        }
    }

    void keyPageWritesBesideEveryExercise()
    {
        QFETCH(QString, item);
        QFETCH(bool, twoColumns);
        const ExerciseKind *kind = kinds().find({item});
        QVERIFY(kind);
        RandomSource rng;
        rng.seed(1700000777u);
        const Sheet sheet = generateSheet(rng, {item});
        PageTemplate page = makeOndalikPage();
        const ColumnLayout layout = twoColumns ? ColumnLayout::Two : ColumnLayout::One;
        fillOndalikPage(page, sheet.SoruMetinleri, layout, kind->has(FractionForm));
        setInstruction(page, sheet.instruction);
        // Snapshots: building the key must leave the shared random state and the page's texts as
        // they were.
        const PageTemplate before = page;
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(page, sheet.SoruMetinleri);

        QCOMPARE(randomSource().state(), state);
        for (size_t i = 0; i < page.elements().size(); ++i)
            QCOMPARE(page.elements()[i].text, before.elements()[i].text);
        QCOMPARE(key.text(QStringLiteral("QRLabel58")), QStringLiteral("CEVAP ANAHTARI"));
        // Odd slots are bounded by the divider's left x and even slots by 767, so odd slots sit
        // left of the divider.
        const int divider = key.element(kSeparatorLine).box.left();
        for (int s = kFirstSlot; s <= kLastSlot; ++s) {
            const PageElement &text = key.element(textCell(s));
            // The exercise stays as printed.
            QCOMPARE(text.text, sheet.SoruMetinleri(SlotField::Metin, s));
            // The exercise text stays black; only answer pieces take the answer colour.
            QCOMPARE(text.color, QColor(Qt::black));
            const QString name = QStringLiteral("Cevap%1").arg(s);
            int pieces = 0;
            for (const PageElement &ans : key.elements()) {
                // An answer is either Cevap<s> itself or pieces named Cevap<s>.<suffix>.
                if (ans.name != name && !ans.name.startsWith(name + QLatin1Char('.')))
                    continue;
                ++pieces;
                QCOMPARE(ans.color, key::answerColor());
                // In the one-column layout, only the odd slots' answers are visible.
                QCOMPARE(ans.visible, twoColumns || s % 2 == 1);
                // A line piece is measured by the rectangle its two end points span.
                const QRectF box = ans.kind == ElementKind::Line
                                       ? QRectF(ans.segment.p1(), ans.segment.p2()).normalized()
                                       : QRectF(key.effectiveBox(ans));
                // Where the printed exercise ends, measured from its trimmed text.
                const int textEnd = text.box.left() + key::textWidth(text.font, text.text.trimmed());
                // Beside means starting at or after that end and no more than 30 px above the
                // text's top; below means starting under the text.
                const bool beside = box.top() >= text.box.top() - 30 && box.left() >= textEnd;
                const bool below = box.top() >= text.box.bottom();
                // A cover starts over the printed dots or "=" it replaces, on the text's line.
                const bool over = ans.opaque && box.left() >= text.box.left() && box.left() < textEnd
                                  && box.top() >= text.box.top() && box.bottom() <= QRectF(text.box).bottom();
                QVERIFY2(beside || below || over,
                         qPrintable(QStringLiteral("%1 %2 at %3, %4 to %5, %6; text %7, %8 to %9, %10")
                                        .arg(ans.name, ans.text)
                                        .arg(box.left())
                                        .arg(box.top())
                                        .arg(box.right())
                                        .arg(box.bottom())
                                        .arg(text.box.left())
                                        .arg(text.box.top())
                                        .arg(textEnd)
                                        .arg(text.box.bottom())));
                QVERIFY2(box.right() < (s % 2 == 1 ? divider : 767), qPrintable(ans.text));
                // Slot s + 2 is the next slot in the same column, so an answer must end above that
                // slot's numerator cell.
                if (s + 2 <= kLastSlot)
                    QVERIFY2(box.bottom() < key.element(numeratorCell(s + 2)).box.top(), qPrintable(ans.text));
            }
            // Each slot gets at least one answer piece.
            QVERIFY2(pieces > 0, qPrintable(text.text));
        }
    }
};

QTEST_MAIN(TestOndalikKey)
#include "tst_ondalik_key.moc"
