// The fraction operations answers and key: hand-worked exercises, every
// generated exercise answered exactly and judged as typed, and the key page.

#include "core/judge.h"
#include "core/key.h"
#include "core/random.h"
#include "topics/kesir/answers.h"
#include "topics/kesir/generators.h"
#include "topics/kesir/key.h"
#include "topics/kesir/page.h"

#include <QtTest>

#include <numeric>

using namespace kesir;

namespace {

// Pairs a readable name, used only in failure messages, with the generator that makes a sheet of
// that kind.
struct Kind
{
    const char *name;
    TableBuilder generate;
};

// Sixteen kinds; typedKeyTextsAreJudged counts on this number when it multiplies 16 by its seeds
// and slots.
const Kind kKinds[] = {
    {"Toplama Basit Eşit", generateAdditionProperEqual}, {"Toplama Basit Farklı", generateAdditionProperDifferent},
    {"Toplama Basit Katı", generateAdditionProperMultiple}, {"Toplama Tam Eşit", generateAdditionMixedEqual},
    {"Toplama Tam Farklı", generateAdditionMixedDifferent}, {"Toplama Tam Katı", generateAdditionMixedMultiple},
    {"Çıkarma Basit Eşit", generateSubtractionProperEqual}, {"Çıkarma Basit Farklı", generateSubtractionProperDifferent},
    {"Çıkarma Basit Katı", generateSubtractionProperMultiple}, {"Çıkarma Tam Eşit", generateSubtractionMixedEqual},
    {"Çıkarma Tam Farklı", generateSubtractionMixedDifferent}, {"Çıkarma Tam Katı", generateSubtractionMixedMultiple},
    {"Çarpma Basit", generateMultiplicationProper},           {"Çarpma Tam", generateMultiplicationMixed},
    {"Bölme Basit", generateDivisionProper},             {"Bölme Tam", generateDivisionMixed},
};

// A sheet as made: its questions on a filled page.
MadeSheet madeOf(const Sheet &sheet)
{
    // Builds the page from the sheet's table, passes both to SayfayiDoldur, and then copies the
    // sheet's recorded questions into the result.
    MadeSheet made{sheet.SoruMetinleri, buildQuickRep1()};
    SayfayiDoldur(made.table, made.page);
    made.questions = sheet.questions;
    return made;
}

// One exercise in slot 1 of an otherwise empty sheet.
MadeSheet oneExercise(const Question &q)
{
    // The table is empty, so the answer's line and text come only from the single Question value.
    return madeOf(Sheet{emptyTable(), QString(), QuestionValues::of(std::vector<Question>{q})});
}

// The text with its last digit changed: another answer.
QString changed(QString text)
{
    // Walks back from the end and bumps the last digit by one, modulo 10. So "3/4" becomes "3/5",
    // "1/9" becomes "1/0", and "6/8 = 3/4" becomes "6/8 = 3/5". Text with no digit comes back
    // unchanged.
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text.at(i).isDigit()) {
            text[i] = QChar(u'0' + (text.at(i).digitValue() + 1) % 10);
            break;
        }
    }
    return text;
}

// The answer text read back: "a/b" or "a/b = W c/d" or "a/b = W".
bool readAnswer(const QString &text, qint64 &num, qint64 &den, qint64 &sw, qint64 &sn, qint64 &sd)
{
    // Splits at " = ". "8/6 = 1 1/3" gives num 8, den 6, sw 1, sn 1, sd 3. For "3/5" there is one
    // side, so it is read as both the worked and the simple form: sw 0, sn 3, sd 5.
    const QStringList sides = text.split(QStringLiteral(" = "));
    const QStringList worked = sides.first().split(QLatin1Char('/'));
    num = worked.at(0).toLongLong();
    // A worked side with no slash, such as "2", is read as a whole number over 1.
    den = worked.size() > 1 ? worked.at(1).toLongLong() : 1;
    const QString simple = sides.last();
    const QStringList parts = simple.split(QLatin1Char(' '));
    // The defaults stand for a simple side with no whole part or no fraction. For example, "4/4 =
    // 1" leaves sn 0 and sd 1.
    sw = 0;
    sn = 0;
    sd = 1;
    for (const auto &p : parts) {
        if (p.contains(QLatin1Char('/'))) {
            sn = p.section(QLatin1Char('/'), 0, 0).toLongLong();
            sd = p.section(QLatin1Char('/'), 1, 1).toLongLong();
        } else {
            sw = p.toLongLong();
        }
    }
    // Fails when either denominator is not positive or when the text has more than one " = ".
    return den > 0 && sd > 0 && sides.size() <= 2;
}

} // namespace

class TestKesirKey : public QObject
{
    Q_OBJECT

private slots:
    // A Question is built as slot, operator, then whole, numerator and denominator for the first
    // fraction and for the second.
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<Question>("exercise"); // as drawn: wholes, numerators, denominators
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("answer");
        // divide is U+00F7, the same sign as in the expected lines. Multiplication uses a plain
        // 'x'.
        const QChar plus('+'), minus('-'), times('x'), divide(0x00F7);
        const auto row = [](const char *name, QChar op, int w1, int p1, int d1, int w2, int p2, int d2,
                            const QString &line, const QString &answer) {
            QTest::newRow(name) << Question{1, op, w1, p1, d1, w2, p2, d2} << line << answer;
        };
        row("equal denominators, already simplest", plus, 0, 2, 5, 0, 1, 5, "2/5 + 1/5 =", "3/5");
        // An unreduced worked result is kept and followed by its simplest form: 3/8 + 3/8 gives
        // 6/8, then 3/4.
        row("equal denominators, simplified", plus, 0, 3, 8, 0, 3, 8, "3/8 + 3/8 =", "6/8 = 3/4");
        row("sum above one", plus, 0, 5, 6, 0, 3, 6, "5/6 + 3/6 =", "8/6 = 1 1/3");
        row("sum exactly one", plus, 0, 2, 4, 0, 2, 4, "2/4 + 2/4 =", "4/4 = 1");
        row("related denominators", plus, 0, 1, 2, 0, 1, 4, "1/2 + 1/4 =", "3/4");
        row("different denominators, common multiple 12", minus, 0, 3, 4, 0, 1, 6, "3/4 - 1/6 =", "7/12");
        // 3 1/4 = 13/4 and 1 2/3 = 5/3. 13*3 + 5*4 = 59 over 12, which is 4 11/12.
        row("mixed addition", plus, 3, 1, 4, 1, 2, 3, "3 1/4 + 1 2/3 =", "59/12 = 4 11/12");
        row("mixed subtraction", minus, 4, 1, 5, 2, 3, 5, "4 1/5 - 2 3/5 =", "8/5 = 1 3/5");
        row("numerator equal to denominator", minus, 2, 4, 4, 1, 1, 4, "2 4/4 - 1 1/4 =", "7/4 = 1 3/4");
        row("product", times, 0, 2, 3, 0, 3, 4, "2/3 x 3/4 =", "6/12 = 1/2");
        row("mixed product", times, 1, 1, 2, 2, 1, 3, "1 1/2 x 2 1/3 =", "21/6 = 3 1/2");
        // Division multiplies across: 2/3 ÷ 4/5 = (2*5)/(3*4) = 10/12 = 5/6. For the mixed row,
        // 5/2 ÷ 5/4 = 20/10 = 2.
        row("quotient", divide, 0, 2, 3, 0, 4, 5, "2/3 ÷ 4/5 =", "10/12 = 5/6");
        row("mixed quotient", divide, 2, 1, 2, 1, 1, 4, "2 1/2 ÷ 1 1/4 =", "20/10 = 2");
    }

    void answersHandWorkedExercises()
    {
        QFETCH(Question, exercise);
        QFETCH(QString, line);
        QFETCH(QString, answer);
        const answers::AnswerList list = sheetAnswers(oneExercise(exercise));
        QCOMPARE(int(list.size()), 1);
        const answers::Answer &a = list.front();
        QCOMPARE(a.number, 1);
        QCOMPARE(a.slot, 1);
        QCOMPARE(a.question, line);
        QCOMPARE(a.keyText, answer);
        // section(-1) takes the text after the last " = ", or the whole text when there is none,
        // so "3/5" is its own final text.
        QCOMPARE(a.finalText, answer.section(QStringLiteral(" = "), -1));
        // Written out on the key, the pieces read the same.
        QStringList pieces;
        // std::get throws if the expected value is not a FractionForm. Each fraction part is
        // written as "num/den" and every other part as its text, so "6/8", "=", "3/4" joins back
        // to the answer.
        for (const key::StackPart &p : key::workedParts(std::get<answers::FractionForm>(a.expected).value))
            pieces << (p.fraction ? QStringLiteral("%1/%2").arg(p.num).arg(p.den) : p.text);
        QCOMPARE(pieces.join(QLatin1Char(' ')), answer);
    }

    // Before the first sheet, or for a sheet whose generator recorded
    // nothing: no answers, and the key is the page with its title.
    void aSheetWithoutQuestionsHasNoAnswers()
    {
        // A made sheet with no questions.
        const MadeSheet empty{emptyTable(), buildQuickRep1()};
        QVERIFY(sheetAnswers(empty).empty());
        // Building a key for it adds no elements, so its element count matches the sheet page's.
        QCOMPARE(buildKeyPage(empty).elements().size(), empty.page.elements().size());
    }

    // Every generated exercise: the answer, cross-multiplied, equals the
    // operation worked on the slot's own numbers; the simplified form is in
    // lowest terms with a proper fraction part.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        // Sixteen kinds, each tried with 40 seeds spaced 7919 apart.
        for (const auto &kind : kKinds) {
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                RandomSource rng;
                rng.seed(seed * 7919u);
                const Sheet sheet = kind.generate(rng);
                const QuestionTable &table = sheet.SoruMetinleri;
                const answers::AnswerList list = sheetAnswers(madeOf(sheet));
                // One answer per slot. Because the list is indexed with s - 1 below, slot s sits
                // at position s - 1.
                QCOMPARE(int(list.size()), kesir::kLastSlot);
                for (int s = kesir::kFirstSlot; s <= kesir::kLastSlot; ++s) {
                    const QString where = QStringLiteral("%1 seed %2 slot %3").arg(kind.name).arg(seed).arg(s);
                    // Read left then right, row by row.
                    const answers::Answer &answer = list.at(size_t(s - 1));
                    QCOMPARE(answer.slot, s);
                    QCOMPARE(answer.number, s);
                    const qint64 p1 = table(Numerator1, s).toLongLong(), d1 = table(Denominator1, s).toLongLong();
                    const qint64 w1 = table(Whole1, s).toLongLong();
                    const qint64 p2 = table(Numerator2, s).toLongLong(), d2 = table(Denominator2, s).toLongLong();
                    // The operator cell carries the sign in its first character and the second
                    // whole number from index 2 on. For a cell such as "+ 2", op is "+" and w2 is
                    // 2.
                    const QString op = table(Operator, s).left(1);
                    const qint64 w2 = table(Operator, s).mid(2).toLongLong();
                    // x = (w1·d1 + p1)/d1, y = (w2·d2 + p2)/d2
                    const qint64 xn = w1 * d1 + p1, yn = w2 * d2 + p2;
                    qint64 en = 0, ed = 0;
                    // The exact result is worked without reducing. For 3/4 - 1/6 it gives en 14
                    // and ed 24.
                    if (op == QStringLiteral("+")) {
                        en = xn * d2 + yn * d1;
                        ed = d1 * d2;
                    } else if (op == QStringLiteral("-")) {
                        en = xn * d2 - yn * d1;
                        ed = d1 * d2;
                    } else if (op == QStringLiteral("x")) {
                        en = xn * yn;
                        ed = d1 * d2;
                    } else {
                        // Any operator other than the four fails the test here.
                        QCOMPARE(op, QStringLiteral("÷"));
                        // x ÷ y = (xn/d1) * (d2/yn), so the numerator is xn*d2 and the denominator
                        // is d1*yn.
                        en = xn * d2;
                        ed = d1 * yn;
                    }
                    qint64 num, den, sw, sn, sd;
                    QVERIFY2(readAnswer(answer.keyText, num, den, sw, sn, sd), qPrintable(where));
                    // The worked answer must equal the exact result by cross-multiplying: 7/12
                    // against 14/24 gives 7*24 = 168 = 14*12.
                    QVERIFY2(num * ed == en * den, qPrintable(where));
                    // The simplified mixed form, turned back into an improper fraction, must equal
                    // the same value.
                    QVERIFY2((sw * sd + sn) * ed == en * sd, qPrintable(where));
                    // The fraction part must be proper and in lowest terms. When it is 0, gcd(0,
                    // sd) is sd, so a whole result such as "= 1" with sd 1 passes.
                    QVERIFY2(sn < sd && std::gcd(sn, sd) == (sn == 0 ? sd : 1), qPrintable(where));
                    // Subtraction exercises must come out strictly positive.
                    if (op == QStringLiteral("-"))
                        QVERIFY2(en > 0, qPrintable(where));
                    // For addition and subtraction, the worked denominator is the least common
                    // multiple: 4 and 6 give 12, not 24.
                    if (op == QStringLiteral("+") || op == QStringLiteral("-"))
                        QVERIFY2(den == std::lcm(d1, d2), qPrintable(where));
                }
            }
        }
    }

    // Over every kind and several seeds: typing an answer as the key prints
    // it, as a pupil writes it (its simplest mixed form, on one line or in
    // its whole, numerator and denominator boxes) is right; with a digit
    // changed, wrong; nothing typed, empty.
    void typedKeyTextsAreJudged()
    {
        int judged = 0;
        for (const auto &kind : kKinds) {
            // Four fixed seeds for each kind, so failures can be replayed.
            for (const uint32_t seed : {1u, 7u, 424242u, 1700000000u}) {
                RandomSource rng;
                rng.seed(seed);
                for (const answers::Answer &a : sheetAnswers(madeOf(kind.generate(rng)))) {
                    const QString where = QStringLiteral("%1 seed %2: %3 %4").arg(kind.name).arg(seed).arg(a.question, a.keyText);
                    // Both the key text and its final form must be judged right.
                    QVERIFY2(answers::judge(a, {a.keyText}) == answers::Verdict::Right, qPrintable(where));
                    QVERIFY2(answers::judge(a, {a.finalText}) == answers::Verdict::Right, qPrintable(where));
                    // One changed digit must make either text wrong.
                    QVERIFY2(answers::judge(a, {changed(a.keyText)}) == answers::Verdict::Wrong, qPrintable(where));
                    QVERIFY2(answers::judge(a, {changed(a.finalText)}) == answers::Verdict::Wrong, qPrintable(where));
                    // An empty entry is judged Empty, not Wrong.
                    QVERIFY2(answers::judge(a, {QString()}) == answers::Verdict::Empty, qPrintable(where));
                    // The reduced value split into the three boxes: 59/12 gives "4", "11", "12"; 2
                    // gives "2", "", ""; and 3/4 gives "", "3", "4".
                    const exact::Fraction simplest = exact::reduced(std::get<answers::FractionForm>(a.expected).value);
                    const int64_t whole = simplest.num / simplest.den, rest = simplest.num % simplest.den;
                    const QStringList boxes{whole != 0 ? QString::number(whole) : QString(),
                                            rest != 0 ? QString::number(rest) : QString(),
                                            rest != 0 ? QString::number(simplest.den) : QString()};
                    QVERIFY2(answers::judge(a, boxes) == answers::Verdict::Right, qPrintable(where + boxes.join('|')));
                    ++judged;
                }
            }
        }
        // Each answer is counted once: 16 kinds times 4 seeds times the number of slots.
        QCOMPARE(judged, 16 * 4 * kesir::kLastSlot);
    }

    // The boxes lie right of the "=" on the slot's rows, inside its column.
    void boxesStandRightOfTheEqualsSign()
    {
        RandomSource rng;
        rng.seed(99);
        const MadeSheet made = madeOf(generateDivisionMixed(rng));
        // The QRShape1 box is used as the line between the left and right columns.
        const QRect divider = made.page.element(QStringLiteral("QRShape1")).box;
        for (const answers::Answer &a : sheetAnswers(made)) {
            // Each answer has exactly three boxes, in the order whole, numerator, denominator.
            QCOMPARE(int(a.boxes.size()), 3);
            const QRect eq = made.page.element(cellName(a.slot, Cell::Equals)).box;
            const QRect numerator = made.page.element(cellName(a.slot, Cell::Numerator1)).box;
            const QRect denominator = made.page.element(cellName(a.slot, Cell::Denominator1)).box;
            QCOMPARE(a.boxes[0].part, answers::Part::Whole);
            QCOMPARE(a.boxes[1].part, answers::Part::Numerator);
            QCOMPARE(a.boxes[2].part, answers::Part::Denominator);
            // The whole box lines up with the equals sign. The numerator and denominator boxes
            // line up with the exercise's first numerator and first denominator.
            QCOMPARE(a.boxes[0].rect.top(), eq.top());
            QCOMPARE(a.boxes[1].rect.top(), numerator.top());
            QCOMPARE(a.boxes[2].rect.top(), denominator.top());
            for (const answers::Box &b : a.boxes) {
                QVERIFY(b.rect.left() > eq.right());
                QVERIFY(b.rect.width() > 10);
                // Odd slots must end before the divider. Even slots must end inside the printable
                // width.
                QVERIFY(a.slot % 2 == 0 ? b.rect.right() < made.page.printableWidth() : b.rect.right() < divider.left());
            }
        }
    }

    void keyPageWritesRightOfEveryEqualsSign()
    {
        RandomSource rng;
        rng.seed(1700000123u);
        const MadeSheet made = madeOf(generateAdditionMixedDifferent(rng));
        const PageTemplate &sheet = made.page;
        const QuestionTable &table = made.table;
        // A copy of the sheet page, used to check that building the key leaves its texts
        // unchanged.
        const PageTemplate before = sheet;
        // The shared random state is recorded so the test can check that building the key and the
        // answers draws no random numbers.
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(made);
        const answers::AnswerList list = sheetAnswers(made);

        QCOMPARE(randomSource().state(), state);
        for (size_t i = 0; i < sheet.elements().size(); ++i)
            QCOMPARE(sheet.elements()[i].text, before.elements()[i].text);
        // The key page gets this title text in QRLabel58.
        QCOMPARE(key.text(QStringLiteral("QRLabel58")), QStringLiteral("CEVAP ANAHTARI"));
        const QRect divider = key.element(QStringLiteral("QRShape1")).box;
        for (int s = kesir::kFirstSlot; s <= kesir::kLastSlot; ++s) {
            const PageElement &eq = key.element(cellName(s, Cell::Equals));
            const QRect numerator = key.element(cellName(s, Cell::Numerator1)).box;
            const QRect denominator = key.element(cellName(s, Cell::Denominator1)).box;
            // The answer as its pieces read: whole parts and signs, then each
            // fraction's numerator and denominator.
            QStringList expected;
            int fractions = 0;
            // Fractions are split into their numerator and denominator, because the key writes
            // each as a separate element.
            for (const key::StackPart &p : key::workedParts(std::get<answers::FractionForm>(list.at(size_t(s - 1)).expected).value)) {
                if (p.fraction) {
                    expected << QString::number(p.num) << QString::number(p.den);
                    ++fractions;
                } else {
                    expected << p.text;
                }
            }
            QStringList written;
            int bars = 0;
            // The trailing dot keeps slot 3's prefix "Cevap3." from matching slot 31's elements.
            const QString prefix = QStringLiteral("Cevap%1.").arg(s);
            for (const PageElement &e : key.elements()) {
                if (!e.name.startsWith(prefix))
                    continue;
                QCOMPARE(e.color, key::answerColor());
                if (e.kind == ElementKind::Line) {
                    // A bar on the numerators' last pixel row, like the exercise's.
                    ++bars;
                    // The bar sits half a pixel into the numerator's last row. For top 100 and
                    // height 20 that is y = 119.5, the middle of row 119.
                    QCOMPARE(e.segment.y1(), numerator.top() + numerator.height() - 0.5);
                    QVERIFY(e.segment.x1() > eq.box.right());
                    continue;
                }
                written << e.text;
                // The box is taken from effectiveBox rather than the stored box.
                const QRect box = key.effectiveBox(e);
                QVERIFY(box.left() > eq.box.right());
                // Every written piece stays between the top of the numerator row and the bottom of
                // the denominator row.
                QVERIFY(box.top() >= numerator.top() && box.bottom() <= denominator.bottom());
                // Left answers end before the divider, right ones inside the page.
                if (s % 2 == 1)
                    QVERIFY2(box.right() < divider.left(), qPrintable(e.text));
                else
                    QVERIFY2(box.right() < key.printableWidth(), qPrintable(e.text));
            }
            // Pieces must appear in page order exactly as the worked parts read.
            QCOMPARE(written, expected);
            // One bar for each written fraction.
            QCOMPARE(bars, fractions);
        }
    }
};

QTEST_MAIN(TestKesirKey)
#include "tst_kesir_key.moc"
