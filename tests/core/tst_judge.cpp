// What a pupil typed, judged against an answer value as a teacher marks it:
// every form a teacher accepts is a row, and so is a near miss beside it.

#include "core/judge.h"

#include <QtTest>

using namespace answers;

namespace {

exact::Fraction fr(int64_t num, int64_t den = 1)
{
    return {num, den};
}

// An answer written in one box.
Answer inOneBox(Expected e)
{
    // Builds an answer with slot 1, an empty text and one Value box. The box's place does not
    // affect judge.
    return makeAnswer(1, QString(), std::move(e), {Box{Part::Value, QRect(0, 0, 60, 20)}});
}

// An answer written in a box per part, in this order.
Answer inBoxes(Expected e, std::initializer_list<Part> parts)
{
    // One box per part in the given order. Each typed text is matched to the box at the same
    // position.
    std::vector<Box> boxes;
    for (const Part p : parts)
        boxes.push_back({p, QRect(0, 0, 30, 20)});
    return makeAnswer(1, QString(), std::move(e), boxes);
}

// These are the box orders for a mixed number, a plain fraction, and a quotient with its
// remainder.
const auto mixedBoxes = {Part::Whole, Part::Numerator, Part::Denominator};
const auto fractionBoxes = {Part::Numerator, Part::Denominator};
const auto divisionBoxes = {Part::Quotient, Part::Remainder};

} // namespace

class TestJudge : public QObject
{
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void defaultTexts_data();
    void defaultTexts();
    void readingOrder();
};

void TestJudge::typed_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Verdict>("verdict");
    const auto row = [](const char *name, const Answer &a, const QStringList &typed, Verdict v) {
        QTest::newRow(name) << a << typed << v;
    };
    // Short names keep each row on one line.
    const Verdict R = Verdict::Right, W = Verdict::Wrong, E = Verdict::Empty;

    // Whole numbers: a sum of the column form, "4528 + 379".
    const Answer sum = inOneBox(WholeNumber{4907});
    row("whole: as the key prints it", sum, {"4907"}, R);
    row("whole: blanks around", sum, {"  4907 "}, R);
    // A blank, a point or a no-break space between groups of three digits is accepted in a whole
    // number.
    row("whole: a blank between thousands", sum, {"4 907"}, R);
    row("whole: a point between thousands", sum, {"4.907"}, R);
    row("whole: leading zeros", sum, {"04907"}, R);
    row("whole: a no-break space between thousands", sum, {QStringLiteral("4\u00a0907")}, R);
    row("whole: a digit wrong", sum, {"4807"}, W);
    row("whole: digits swapped", sum, {"4097"}, W);
    // The letter O is not read as a zero.
    row("whole: a letter", sum, {"49O7"}, W);
    row("whole: nothing typed", sum, {""}, E);
    row("whole: blanks only", sum, {"   "}, E);
    // An empty list of texts counts as Empty, just like blank texts.
    row("whole: no text at all", sum, {}, E);
    // "49.07" does not match 4907, so it is Wrong, not Empty.
    row("whole: a point not between thousands", sum, {"49.07"}, W);
    // "12,0" has the value 12, so it matches a whole number.
    row("whole: zero written as a decimal", inOneBox(WholeNumber{12}), {"12,0"}, R);
    row("whole: a missing addend, \"..... + 17 = 40\"", inOneBox(WholeNumber{23}), {"23"}, R);
    row("whole: below zero", inOneBox(WholeNumber{-5}), {"-5"}, R);
    // U+2212, the minus sign as printed, is accepted like '-'.
    row("whole: a minus sign as printed", inOneBox(WholeNumber{-5}), {QStringLiteral("\u22125")}, R);

    // Decimals: "12,5 x 0,4 =" and a rounded quotient.
    const Answer product = inOneBox(Decimal{fr(5)});
    const Answer decimal = inOneBox(Decimal{fr(4575, 1000)});
    row("decimal: with a comma", decimal, {"4,575"}, R);
    // judge accepts a decimal point as well as a comma, unlike exact::parseDecimal.
    row("decimal: with a point", decimal, {"4.575"}, R);
    row("decimal: blanks inside", decimal, {"4 , 575"}, R);
    // Only the value counts, so trailing zeros and leading zeros are accepted.
    row("decimal: a trailing zero", decimal, {"4,5750"}, R);
    row("decimal: leading zeros", decimal, {"04,575"}, R);
    row("decimal: a place lost", decimal, {"4,57"}, W);
    // 45,75 has other digits' places than 4,575, so it is Wrong.
    row("decimal: comma in the wrong place", decimal, {"45,75"}, W);
    row("decimal: a whole product", product, {"5"}, R);
    row("decimal: a whole product with places", product, {"5,00"}, R);
    // Points between thousands and a decimal comma together: "1.234,5" = 12345/10.
    row("decimal: thousands' points and a comma", inOneBox(Decimal{fr(12345, 10)}), {"1.234,5"}, R);
    // Here ",5" is read as 0,5, although parseDecimal refuses it.
    row("decimal: below one without its zero", inOneBox(Decimal{fr(5, 10)}), {",5"}, R);
    // The expected value is 22/7 rounded to 2 places, 3,14. "3,142" has a different value, so it
    // is Wrong.
    const Answer roundedToTwo = inOneBox(Decimal{exact::rounded(fr(22, 7), 2), 2});
    row("decimal: rounded as asked", roundedToTwo, {"3,14"}, R);
    row("decimal: more places than asked", roundedToTwo, {"3,142"}, W);
    // 0,125 rounds half up to 0,13, so 0,12 is Wrong.
    row("decimal: rounded down, not half up", inOneBox(Decimal{exact::rounded(fr(125, 1000), 2), 2}), {"0,12"}, W);
    row("decimal: rounded half up", inOneBox(Decimal{exact::rounded(fr(125, 1000), 2), 2}), {"0,13"}, R);

    // Fractions: "1/2 + 7/8 =" worked as 11/8, "3/4 x 2/3 =" as 6/12.
    const Answer improper = inOneBox(FractionForm{fr(11, 8)});
    row("fraction: improper", improper, {"11/8"}, R);
    // 1 3/8 = 8/8 + 3/8 = 11/8.
    row("fraction: mixed", improper, {"1 3/8"}, R);
    row("fraction: blanks around the bar", improper, {"11 / 8"}, R);
    row("fraction: mixed with blanks around the bar", improper, {"1 3 / 8"}, R);
    // Each link of a chain joined by "=" must equal the value. One wrong link, as in the next row,
    // makes the whole chain Wrong.
    row("fraction: the key's chain", improper, {"11/8 = 1 3/8"}, R);
    row("fraction: a chain with a wrong link", improper, {"11/8 = 1 5/8"}, W);
    row("fraction: numerator and denominator swapped", improper, {"8/11"}, W);
    // "13/8" is 1 and 3/8 run together; its value differs, so it is Wrong.
    row("fraction: the whole part run into the numerator", improper, {"13/8"}, W);
    // 1 6/16 = 22/16 = 11/8, so it is Right when simplest form is not asked for.
    row("fraction: mixed, unsimplified", improper, {"1 6/16"}, R);
    row("fraction: mixed in its boxes", inBoxes(FractionForm{fr(11, 8)}, mixedBoxes), {"1", "3", "8"}, R);
    // An empty whole-number box leaves an improper fraction, 11/8, which is accepted.
    row("fraction: improper in the mixed boxes", inBoxes(FractionForm{fr(11, 8)}, mixedBoxes), {"", "11", "8"}, R);
    row("fraction: a wrong denominator box", inBoxes(FractionForm{fr(11, 8)}, mixedBoxes), {"1", "3", "9"}, W);
    // When every box is blank or holds only blanks, the verdict is Empty.
    row("fraction: boxes left blank", inBoxes(FractionForm{fr(11, 8)}, mixedBoxes), {"", " ", ""}, E);
    row("fraction: in its two boxes", inBoxes(FractionForm{fr(6, 12)}, fractionBoxes), {"6", "12"}, R);
    // A zero denominator is judged Wrong; it is not treated as Empty or refused.
    row("fraction: a zero denominator", inBoxes(FractionForm{fr(6, 12)}, fractionBoxes), {"0", "0"}, W);
    const Answer product12 = inOneBox(FractionForm{fr(6, 12)});
    row("fraction: as worked out", product12, {"6/12"}, R);
    row("fraction: simplified", product12, {"1/2"}, R);
    // Any fraction of equal value is accepted unless the simplest form is asked for.
    row("fraction: the same value written otherwise", product12, {"3/6"}, R);
    // A decimal is refused for a fraction answer even though 0,5 equals 6/12.
    row("fraction: a decimal is not a fraction", product12, {"0,5"}, W);
    // The second field set to true asks for the simplest form: 6/12 must be written as 1/2.
    const Answer simplest = inOneBox(FractionForm{fr(6, 12), true});
    row("simplest: reduced", simplest, {"1/2"}, R);
    row("simplest: not reduced", simplest, {"6/12"}, W);
    // A chain is accepted when its last link is in simplest form, even if an earlier link is not.
    row("simplest: the key's chain ends reduced", simplest, {"6/12 = 1/2"}, R);
    row("simplest: a mixed number reduced", inOneBox(FractionForm{fr(14, 4), true}), {"3 1/2"}, R);
    row("simplest: a mixed number not reduced", inOneBox(FractionForm{fr(14, 4), true}), {"3 2/4"}, W);
    // 8/4 = 2, and a whole number counts as simplest form.
    row("simplest: a whole number", inOneBox(FractionForm{fr(8, 4), true}), {"2"}, R);
    row("fraction: a whole number", inOneBox(FractionForm{fr(5, 5)}), {"1"}, R);
    row("fraction: below zero", inOneBox(FractionForm{fr(-1, 6)}), {"-1/6"}, R);

    // Quotients: "8235 ÷ 23 =" is 358, remainder 1; "96 ÷ 4" ends.
    const Answer division = inOneBox(QuotientRemainder{358, 1});
    row("quotient: with kalan", division, {"358 kalan 1"}, R);
    // A comma after the quotient is allowed, as in the key's text.
    row("quotient: as the row key prints it", division, {"358, kalan 1"}, R);
    row("quotient: kalan in capitals", division, {QStringLiteral("358 KALAN 1")}, R);
    // "kalan" needs no blanks around it, and its case does not matter.
    row("quotient: no blanks", division, {"358kalan1"}, R);
    row("quotient: the remainder forgotten", division, {"358"}, W);
    row("quotient: kalan without a number", division, {"358 kalan"}, W);
    row("quotient: a wrong remainder", division, {"358 kalan 2"}, W);
    row("quotient: in its two boxes", inBoxes(QuotientRemainder{358, 1}, divisionBoxes), {"358", "1"}, R);
    // A remainder box left blank is Wrong when the remainder is 1. The last division row shows it
    // is accepted when nothing remains.
    row("quotient: the remainder box left blank", inBoxes(QuotientRemainder{358, 1}, divisionBoxes), {"358", ""}, W);
    const Answer exactDivision = inOneBox(QuotientRemainder{24, 0});
    // With a remainder of 0, the quotient alone is right, and so is "kalan 0".
    row("quotient: nothing remains", exactDivision, {"24"}, R);
    row("quotient: kalan 0", exactDivision, {"24 kalan 0"}, R);
    row("quotient: nothing remains, two boxes", inBoxes(QuotientRemainder{24, 0}, divisionBoxes), {"24", ""}, R);

    // Number words: 9 digits read out, "120 403 019".
    const Answer words = inOneBox(NumberWords{QStringLiteral("yüz yirmi milyon dört yüz üç bin on dokuz")});
    row("words: as the key prints them", words, {QStringLiteral("yüz yirmi milyon dört yüz üç bin on dokuz")}, R);
    // Blanks between words are ignored, so words run together still match.
    row("words: run together", words, {QStringLiteral("yüzyirmimilyondörtyüzüçbinondokuz")}, R);
    // Capitals are lowered with the Turkish rules, where İ lowers to i.
    row("words: capitals", words, {QStringLiteral("YÜZ YİRMİ MİLYON DÖRT YÜZ ÜÇ BİN ON DOKUZ")}, R);
    row("words: a capital dotless I is not İ", words, {QStringLiteral("YÜZ YIRMI MİLYON DÖRT YÜZ ÜÇ BİN ON DOKUZ")}, W);
    row("words: any spacing", words, {QStringLiteral("  yüz  yirmi milyon dörtyüz üç bin ondokuz ")}, R);
    row("words: a word wrong", words, {QStringLiteral("yüz yirmi milyon dört yüz üç bin on sekiz")}, W);
    row("words: digits instead of words", words, {"120403019"}, W);
    const Answer dotless = inOneBox(NumberWords{QStringLiteral("altı yüz altmış")});
    // ALTI lowers to "altı", which matches. The next row shows that i typed for ı is Wrong.
    row("words: capital I is small ı", dotless, {QStringLiteral("ALTI YÜZ ALTMIŞ")}, R);
    row("words: small i for ı", dotless, {QStringLiteral("alti yüz altmiş")}, W);

    // Roman numerals: 14 and 1994.
    const Answer fourteen = inOneBox(RomanNumeral{14});
    row("roman: capitals", fourteen, {"XIV"}, R);
    // Roman numerals ignore case. The Turkish ı and İ are both read as the letter I.
    row("roman: small letters", fourteen, {"xiv"}, R);
    row("roman: a Turkish keyboard's i", fourteen, {QStringLiteral("xıv")}, R);
    row("roman: a Turkish keyboard's İ", fourteen, {QStringLiteral("Xİv")}, R);
    row("roman: blanks", fourteen, {" X IV "}, R);
    // Only the standard form is accepted, so XIIII for 14 is Wrong.
    row("roman: four strokes", fourteen, {"XIIII"}, W);
    row("roman: the number in digits", fourteen, {"14"}, W);
    // 1994 = M CM XC IV, typed in small letters.
    row("roman: a long one", inOneBox(RomanNumeral{1994}), {"mcmxciv"}, R);

    // Times of day: a clock showing five past seven.
    const Answer clock = inOneBox(TimeOfDay{7, 5, true});
    row("time: 7:05", clock, {"7:05"}, R);
    row("time: 07:05", clock, {"07:05"}, R);
    // A point separates hours and minutes as well as a colon.
    row("time: 07.05", clock, {"07.05"}, R);
    row("time: the afternoon on a clock face", clock, {"19:05"}, R);
    row("time: blanks", clock, {" 7 : 05 "}, R);
    // The minutes must have two digits, so "7:5" is Wrong.
    row("time: minutes without their zero", clock, {"7:5"}, W);
    row("time: hours and minutes swapped", clock, {"5:07"}, W);
    row("time: no minutes", clock, {"7"}, W);
    // In Hour and Minute boxes, the parts are typed without a separator.
    row("time: in hour and minute boxes", inBoxes(TimeOfDay{7, 5, true}, {Part::Hour, Part::Minute}), {"7", "05"}, R);
    const Answer evening = inOneBox(TimeOfDay{19, 5, false});
    // When the expected time is 19:05 and the flag is false, "7:05" is Wrong.
    row("time: a time of day, not a clock face", evening, {"7:05"}, W);
    row("time: a time of day", evening, {"19.05"}, R);

    // Items to mark: the odd numbers of a row, a comparison sign.
    const Answer odd = inOneBox(Marks{{"345 678", "120 004", "99 001", "7 770"}, {0, 2}});
    row("marks: the odd numbers", odd, {"345 678, 99 001"}, R);
    // The order and the separator do not matter, and blanks inside the numbers are ignored.
    row("marks: in another order", odd, {"99001; 345678"}, R);
    // Each typed text can hold one item instead of a list.
    row("marks: one text each", odd, {"99 001", "345 678"}, R);
    row("marks: one missing", odd, {"345 678"}, W);
    // Marking an extra item is Wrong, not a partial match.
    row("marks: one too many", odd, {"345 678, 99 001, 7 770"}, W);
    // Index 1 picks ">" from the three signs.
    const Answer sign = inOneBox(Marks{{"<", ">", "="}, {1}});
    row("marks: the comparison sign", sign, {">"}, R);
    row("marks: the other sign", sign, {"<"}, W);

    // A drawing is marked on paper.
    row("drawing: nothing typed", inOneBox(Drawing{}), {""}, E);
    row("drawing: whatever is typed", inOneBox(Drawing{}), {"3/4"}, E);
}

void TestJudge::typed()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, typed);
    QFETCH(Verdict, verdict);
    // judge takes the answer and the typed texts, one per box, and returns the verdict.
    QCOMPARE(judge(answer, typed), verdict);
}

// What a key prints and what a pupil types, unless a topic says otherwise;
// each is judged right.
void TestJudge::defaultTexts_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("finalText");
    // makeAnswer was given an empty text here, so these rows check the key text and final text it
    // derives from the expected value.
    QTest::newRow("whole") << inOneBox(WholeNumber{4907}) << "4907" << "4907";
    QTest::newRow("decimal") << inOneBox(Decimal{fr(46, 10)}) << "4,6" << "4,6";
    QTest::newRow("rounded decimal") << inOneBox(Decimal{exact::rounded(fr(22, 7), 2), 2}) << "3,14" << "3,14";
    // The key shows the worked chain, and the final text shows only its last link.
    QTest::newRow("improper fraction") << inOneBox(FractionForm{fr(11, 8)}) << "11/8 = 1 3/8" << "1 3/8";
    QTest::newRow("reducible fraction") << inOneBox(FractionForm{fr(6, 8)}) << "6/8 = 3/4" << "3/4";
    // The key puts a comma before "kalan"; the final text does not.
    QTest::newRow("quotient") << inOneBox(QuotientRemainder{948, 86}) << "948, kalan 86" << "948 kalan 86";
    // When nothing remains, neither text mentions "kalan".
    QTest::newRow("exact quotient") << inOneBox(QuotientRemainder{24, 0}) << "24" << "24";
    QTest::newRow("words") << inOneBox(NumberWords{QStringLiteral("on dört")}) << QStringLiteral("on dört")
                           << QStringLiteral("on dört");
    QTest::newRow("roman") << inOneBox(RomanNumeral{1994}) << "MCMXCIV" << "MCMXCIV";
    QTest::newRow("time") << inOneBox(TimeOfDay{7, 5, true}) << "7:05" << "7:05";
    // Indices 1 and 2 pick "7" and "9", which are joined with ", ".
    QTest::newRow("marks") << inOneBox(Marks{{"12", "7", "9"}, {1, 2}}) << "7, 9" << "7, 9";
}

void TestJudge::defaultTexts()
{
    QFETCH(Answer, answer);
    QFETCH(QString, keyText);
    QFETCH(QString, finalText);
    QCOMPARE(answer.keyText, keyText);
    QCOMPARE(answer.finalText, finalText);
    // Both derived texts must be judged right, so the key and the judge cannot drift apart.
    QCOMPARE(judge(answer, {answer.keyText}), Verdict::Right);
    QCOMPARE(judge(answer, {answer.finalText}), Verdict::Right);
}

// Reading order: line by line on a grid, down each column on a list; a box a
// few pixels lower (an even row of the column form) stays on its line.
void TestJudge::readingOrder()
{
    // Each answer's slot is also its expected value, and its 50×20 box sits at (left, top).
    auto at = [](int slot, int left, int top) {
        return makeAnswer(slot, QString(), WholeNumber{slot}, {Box{Part::Value, QRect(left, top, 50, 20)}});
    };
    // The input is shuffled. Slot 2 is 4 px below slot 1 and must still share its line; slots 3
    // and 4 form the next line.
    AnswerList grid{at(4, 180, 104), at(1, 30, 0), at(3, 30, 104), at(2, 180, 4)};
    // Flow::Lines orders by line, then from left to right within a line.
    numberInReadingOrder(grid, Flow::Lines);
    QList<int> order, numbers;
    for (const Answer &a : grid) {
        order << a.slot;
        // number is each answer's 1-based position after sorting.
        numbers << a.number;
    }
    QCOMPARE(order, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));

    // Lefts of 10 and 12, and of 191 and 193, count as the same column. Going down each column
    // gives the order 1, 2, 3, 4.
    AnswerList columns{at(3, 191, 58), at(2, 12, 98), at(1, 10, 58), at(4, 193, 98)};
    numberInReadingOrder(columns, Flow::Columns);
    order.clear();
    for (const Answer &a : columns)
        order << a.slot;
    QCOMPARE(order, (QList<int>{1, 2, 3, 4}));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since nothing here draws.
QTEST_GUILESS_MAIN(TestJudge)
#include "tst_judge.moc"
