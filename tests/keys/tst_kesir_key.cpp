// The fraction operations answer key: hand-worked exercises, every generated
// exercise answered exactly, and the key page.

#include "core/key.h"
#include "core/random.h"
#include "topics/kesir/generators.h"
#include "topics/kesir/key.h"
#include "topics/kesir/page.h"

#include <QtTest>

#include <numeric>

using namespace kesir;

namespace {

struct Kind
{
    const char *name;
    TableBuilder generate;
};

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

QuestionTable oneSlot(const QString &p1, const QString &d1, const QString &w1, const QString &op,
                      const QString &p2, const QString &d2)
{
    QuestionTable t = emptyTable();
    t(Numerator1, 1) = p1;
    t(Denominator1, 1) = d1;
    t(Whole1, 1) = w1;
    t(Operator, 1) = op;
    t(Numerator2, 1) = p2;
    t(Denominator2, 1) = d2;
    return t;
}

// The answer text read back: "a/b" or "a/b = W c/d" or "a/b = W".
bool readAnswer(const QString &text, qint64 &num, qint64 &den, qint64 &sw, qint64 &sn, qint64 &sd)
{
    const QStringList sides = text.split(QStringLiteral(" = "));
    const QStringList worked = sides.first().split(QLatin1Char('/'));
    num = worked.at(0).toLongLong();
    den = worked.size() > 1 ? worked.at(1).toLongLong() : 1;
    const QString simple = sides.last();
    const QStringList parts = simple.split(QLatin1Char(' '));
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
    return den > 0 && sd > 0 && sides.size() <= 2;
}

} // namespace

class TestKesirKey : public QObject
{
    Q_OBJECT

private slots:
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<QStringList>("fields"); // P1, D1, W1, operator, P2, D2
        QTest::addColumn<QString>("answer");
        QTest::newRow("equal denominators, already simplest")
            << QStringList{"2", "5", "", "+", "1", "5"} << "3/5";
        QTest::newRow("equal denominators, simplified")
            << QStringList{"3", "8", "", "+", "3", "8"} << "6/8 = 3/4";
        QTest::newRow("sum above one") << QStringList{"5", "6", "", "+", "3", "6"} << "8/6 = 1 1/3";
        QTest::newRow("sum exactly one") << QStringList{"2", "4", "", "+", "2", "4"} << "4/4 = 1";
        QTest::newRow("related denominators") << QStringList{"1", "2", "", "+", "1", "4"} << "3/4";
        QTest::newRow("different denominators, common multiple 12")
            << QStringList{"3", "4", "", "-", "1", "6"} << "7/12";
        QTest::newRow("mixed addition") << QStringList{"1", "4", "3", "+ 1", "2", "3"} << "59/12 = 4 11/12";
        QTest::newRow("mixed subtraction") << QStringList{"1", "5", "4", "- 2", "3", "5"} << "8/5 = 1 3/5";
        QTest::newRow("numerator equal to denominator") << QStringList{"4", "4", "2", "- 1", "1", "4"} << "7/4 = 1 3/4";
        QTest::newRow("product") << QStringList{"2", "3", "", "x", "3", "4"} << "6/12 = 1/2";
        QTest::newRow("mixed product") << QStringList{"1", "2", "1", "x 2", "1", "3"} << "21/6 = 3 1/2";
        QTest::newRow("quotient") << QStringList{"2", "3", "", "÷", "4", "5"} << "10/12 = 5/6";
        QTest::newRow("mixed quotient") << QStringList{"1", "2", "2", "÷ 1", "1", "4"} << "20/10 = 2";
    }

    void answersHandWorkedExercises()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, answer);
        const SlotAnswer a = answerSlot(oneSlot(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]), 1);
        QVERIFY(a.valid);
        QCOMPARE(a.answerText(), answer);
        // Written out on the key, the pieces read the same.
        QStringList pieces;
        for (const key::StackPart &p : key::workedParts(a.result))
            pieces << (p.fraction ? QStringLiteral("%1/%2").arg(p.num).arg(p.den) : p.text);
        QCOMPARE(pieces.join(QLatin1Char(' ')), answer);
    }

    void emptyOrBrokenSlotsHaveNoAnswer()
    {
        QVERIFY(!answerSlot(emptyTable(), 1).valid);
        QVERIFY(!answerSlot(oneSlot("1", "0", "", "+", "1", "2"), 1).valid);
        QVERIFY(!answerSlot(oneSlot("1", "2", "", "?", "1", "2"), 1).valid);
        QVERIFY(!answerSlot(oneSlot("a", "2", "", "+", "1", "2"), 1).valid);
    }

    // Every generated exercise: the answer, cross-multiplied, equals the
    // operation worked on the slot's own numbers; the simplified form is in
    // lowest terms with a proper fraction part.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        for (const auto &kind : kKinds) {
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                RandomSource rng;
                rng.seed(seed * 7919u);
                const QuestionTable table = kind.generate(rng);
                const QuestionTable before = table;
                const std::vector<SlotAnswer> answers = answerTable(table);
                QVERIFY(table == before);
                for (int s = kesir::kFirstSlot; s <= kesir::kLastSlot; ++s) {
                    const QString where = QStringLiteral("%1 seed %2 slot %3").arg(kind.name).arg(seed).arg(s);
                    QVERIFY2(answers[size_t(s)].valid, qPrintable(where));
                    const qint64 p1 = table(Numerator1, s).toLongLong(), d1 = table(Denominator1, s).toLongLong();
                    const qint64 w1 = table(Whole1, s).toLongLong();
                    const qint64 p2 = table(Numerator2, s).toLongLong(), d2 = table(Denominator2, s).toLongLong();
                    const QString op = table(Operator, s).left(1);
                    const qint64 w2 = table(Operator, s).mid(2).toLongLong();
                    // x = (w1·d1 + p1)/d1, y = (w2·d2 + p2)/d2
                    const qint64 xn = w1 * d1 + p1, yn = w2 * d2 + p2;
                    qint64 en = 0, ed = 0;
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
                        QCOMPARE(op, QStringLiteral("÷"));
                        en = xn * d2;
                        ed = d1 * yn;
                    }
                    qint64 num, den, sw, sn, sd;
                    QVERIFY2(readAnswer(answers[size_t(s)].answerText(), num, den, sw, sn, sd), qPrintable(where));
                    QVERIFY2(num * ed == en * den, qPrintable(where));
                    QVERIFY2((sw * sd + sn) * ed == en * sd, qPrintable(where));
                    QVERIFY2(sn < sd && std::gcd(sn, sd) == (sn == 0 ? sd : 1), qPrintable(where));
                    if (op == QStringLiteral("-"))
                        QVERIFY2(en > 0, qPrintable(where));
                    if (op == QStringLiteral("+") || op == QStringLiteral("-"))
                        QVERIFY2(den == std::lcm(d1, d2), qPrintable(where));
                }
            }
        }
    }

    void keyPageWritesRightOfEveryEqualsSign()
    {
        RandomSource rng;
        rng.seed(1700000123u);
        const QuestionTable table = generateAdditionMixedDifferent(rng);
        PageTemplate sheet = buildQuickRep1();
        SayfayiDoldur(table, sheet);
        const PageTemplate before = sheet;
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(sheet, table);

        QCOMPARE(randomSource().state(), state);
        for (size_t i = 0; i < sheet.elements().size(); ++i)
            QCOMPARE(sheet.elements()[i].text, before.elements()[i].text);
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
            for (const key::StackPart &p : key::workedParts(answerSlot(table, s).result)) {
                if (p.fraction) {
                    expected << QString::number(p.num) << QString::number(p.den);
                    ++fractions;
                } else {
                    expected << p.text;
                }
            }
            QStringList written;
            int bars = 0;
            const QString prefix = QStringLiteral("Cevap%1.").arg(s);
            for (const PageElement &e : key.elements()) {
                if (!e.name.startsWith(prefix))
                    continue;
                QCOMPARE(e.color, key::answerColor());
                if (e.kind == ElementKind::Line) {
                    // A bar on the numerators' last pixel row, like the exercise's.
                    ++bars;
                    QCOMPARE(e.segment.y1(), numerator.top() + numerator.height() - 0.5);
                    QVERIFY(e.segment.x1() > eq.box.right());
                    continue;
                }
                written << e.text;
                const QRect box = key.effectiveBox(e);
                QVERIFY(box.left() > eq.box.right());
                QVERIFY(box.top() >= numerator.top() && box.bottom() <= denominator.bottom());
                // Left answers end before the divider, right ones inside the page.
                if (s % 2 == 1)
                    QVERIFY2(box.right() < divider.left(), qPrintable(e.text));
                else
                    QVERIFY2(box.right() < key.printableWidth(), qPrintable(e.text));
            }
            QCOMPARE(written, expected);
            QCOMPARE(bars, fractions);
        }
    }
};

QTEST_MAIN(TestKesirKey)
#include "tst_kesir_key.moc"
