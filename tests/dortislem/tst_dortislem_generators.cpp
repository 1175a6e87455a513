// The four operations generators as a whole: the dispatch, the dialogs and
// their answers, and the exact draw order of a few kinds.

#include "core/brand.h"
#include "core/errors.h"
#include "dortislem_testsupport.h"

#include <functional>

using namespace dortislemtest;

namespace {

const QString Addition = QStringLiteral("Toplama");
const QString Subtraction = QStringLiteral("Çıkarma");
const QString Multiplication = QStringLiteral("Çarpma");
const QString Division = QStringLiteral("Bölme");

// Reference draws, written from the kinds' rules independently of the
// generators, to pin the order and number of draws.
QString digitText(const std::vector<int> &d)
{
    // Digits are written from the last element to the first, so d[0] is the final character: {3,
    // 1, 2} gives "213".
    QString s;
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        s += QString::number(*it);
    return s;
}

int digitValue(const std::vector<int> &d)
{
    return digitText(d).toInt();
}

void writeStandard(QuestionTable &t, int slot, const QString &a, const QString &b, const QString &op)
{
    // Rows 0 and 1 take the two terms and row 3 the whole line "a op b =".
    t(0, slot) = a;
    t(1, slot) = b;
    t(3, slot) = a + op + b + QStringLiteral(" =");
}

int refWithoutRegrouping(RandomSource &r, QuestionTable &t, int l1, int l2)
{
    for (int slot = 1; slot <= 100; ++slot) {
        std::vector<int> a(l1), b(l2);
        // Digits of a run 1..9, and a[0] of 1 becomes 3 with no draw. Each b[p] runs 1..a[p], so
        // no position borrows.
        for (auto &d : a)
            d = r.Rastgele(9) + 1;
        if (a[0] == 1)
            a[0] = 3;
        for (int p = 0; p < l2; ++p)
            b[p] = r.Rastgele(a[p]) + 1;
        writeStandard(t, slot, digitText(a), digitText(b), QStringLiteral(" - "));
    }
    // Nothing is lowered here, so the count is always 0.
    return 0;
}

// Returns how many slots needed the lowered subtrahend.
int refManyZeros(RandomSource &r, QuestionTable &t, int l1, int l2)
{
    int mended = 0;
    for (int slot = 1; slot <= 100; ++slot) {
        std::vector<int> a(l1), b(l2);
        // A draw of 1 from 0..3 gives a digit 1..9 through a second draw. Any other draw gives 0
        // with no further draw.
        for (auto &d : a)
            d = r.Rastgele(4) == 1 ? r.Rastgele(9) + 1 : 0;
        if (a.back() == 0)
            a.back() = r.Rastgele(9) + 1;
        for (auto &d : b)
            d = r.Rastgele(9);
        if (b.back() == 0)
            b.back() = r.Rastgele(9) + 1;
        if (l1 == l2 && b.back() >= a.back()) {
            b.back() = r.Rastgele(a.back()) + 1;
            if (b.back() == a.back()) {
                a.back() = r.Rastgele(5) + 5;
                b.back() = r.Rastgele(5) + 1;
            }
        }
        // a's last element is its first, nonzero character, so with l1 > l2 a always has more
        // digits than b and is larger. That is why the 4 and 2 row expects no lowering.
        if (digitValue(a) < digitValue(b)) {
            // The lowered last digit is always 4, with no draw.
            b.back() = 4;
            ++mended;
        }
        writeStandard(t, slot, digitText(a), digitText(b), QStringLiteral(" - "));
    }
    return mended;
}

int refNoCarryMultiplication(RandomSource &r, QuestionTable &t, int l1, int l2)
{
    for (int slot = 1; slot <= 100; ++slot) {
        int second, m;
        if (l2 == 2) {
            // Units 0..4 and tens 2..4. A tie gets one redraw of both, which may tie again. m is
            // the larger digit.
            int u = r.Rastgele(5), tens = r.Rastgele(3) + 2;
            if (u == tens) {
                u = r.Rastgele(5);
                tens = r.Rastgele(3) + 2;
            }
            second = 10 * tens + u;
            m = std::max(u, tens);
        } else {
            // A one-digit second factor runs 2..4 and serves as m.
            second = m = r.Rastgele(3) + 2;
        }
        QString first;
        for (int p = 0; p < l1; ++p) {
            int g;
            // Each digit is redrawn from 0..9 until g·m is at most 9, and the first character is
            // kept nonzero. With m = 4 the first digit is 1..2 and later ones 0..2, so no product
            // digit carries.
            do
                g = r.Rastgele(10);
            while (g * m > 9 || (p == 0 && g == 0));
            first += QString::number(g);
        }
        writeStandard(t, slot, first, QString::number(second), QStringLiteral(" x "));
    }
    return 0;
}

// Divisor of one digit up to p, with remainders.
int refAdvancedDivision(RandomSource &r, QuestionTable &t, int ld, int p)
{
    for (int slot = 1; slot <= 100; ++slot) {
        // The first draw only advances the random state. The kept divisor, 2..p, comes from the
        // second draw.
        int d = r.Rastgele(8) + 2; // 10^1 - 2, always at least 10^0
        d = r.Rastgele(p - 1) + 2;
        // lo becomes 10^(ld-1), and x is redrawn from 0..10·lo-1 until it reaches lo: ld = 3 gives
        // 100..999.
        int lo = 1;
        for (int i = 1; i < ld; ++i)
            lo *= 10;
        int x;
        do
            x = r.Rastgele(lo * 10);
        while (x < lo);
        const int rem = r.Rastgele(d);
        // x is rounded down to a multiple of d and rem is added: x = 523, d = 6, rem = 4 gives 526
        // ÷ 6.
        writeStandard(t, slot, QString::number(x / d * d + rem), QString::number(d), QStringLiteral(" ÷ "));
    }
    return 0;
}

using Reference = std::function<int(RandomSource &, QuestionTable &, int, int)>;

} // namespace

class TestDortIslemGenerators : public QObject
{
    Q_OBJECT
private slots:
    void dialogs_data();
    void dialogs();
    void numberAnswers_data();
    void numberAnswers();
    void nonNumbers_data();
    void nonNumbers();
    void unknownPairWritesNothing();
    void drawOrder_data();
    void drawOrder();
};

void TestDortIslemGenerators::dialogs_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("captions");
    // The captions the question dialogs carry in these rows.
    const QString site = siteName();
    const QString threeDigits = QStringLiteral("question:İşlem sonucu 3 basamaklı olabilir mi?=");
    const QString noCarry = QStringLiteral("question:Bazen eldesiz olmasını ister misiniz?=");
    const QString remainder = QStringLiteral("question:Bölmede kalan olsun mu?=");
    const QString withCarry = QStringLiteral("Eldeli Toplama");
    const QString missingTerm = QStringLiteral("Verilmeyenli Toplama");
    const QString forward = QStringLiteral("İleri seviye bölme (3-4-5. sınıf)");

    QTest::newRow("carrying 2 and 2 asks about three-digit sums")
        << Addition << withCarry << "2" << "2" << QStringList { "yes" } << QStringList { threeDigits + "yes" }
        << QStringList { site };
    // The second list is lowered to 2, so the three-digit question is still asked. With no
    // scripted answer the log records "no".
    QTest::newRow("carrying 2 and 4 is lowered to 2 and 2")
        << Addition << withCarry << "2" << "4" << QStringList() << QStringList { threeDigits + "no" }
        << QStringList { site };
    QTest::newRow("carrying 3 and 1 asks about sums without carry")
        << Addition << withCarry << "3" << "1" << QStringList() << QStringList { noCarry + "no" } << QStringList { site };
    QTest::newRow("carrying 3 and 2 asks nothing")
        << Addition << withCarry << "3" << "2" << QStringList() << QStringList() << QStringList();
    QTest::newRow("missing term 1 and 1 asks nothing")
        << Addition << missingTerm << "1" << "1" << QStringList() << QStringList() << QStringList();
    QTest::newRow("missing term 2 and 1 asks about sums without carry")
        << Addition << missingTerm << "2" << "1" << QStringList() << QStringList { noCarry + "no" }
        << QStringList { site };
    QTest::newRow("missing term 2 and 2 asks about three-digit sums")
        << Addition << missingTerm << "2" << "2" << QStringList() << QStringList { threeDigits + "no" }
        << QStringList { site };
    // Cancel is answered and the log shows 7, the value kept.
    QTest::newRow("three addends of one digit ask for the largest digit")
        << Addition << "İkiden fazla sayı ile" << "1" << "" << QStringList { "cancel" }
        << QStringList { "input:Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?=7" }
        << QStringList { site };
    QTest::newRow("three addends of two digits ask nothing")
        << Addition << "İkiden fazla sayı ile" << "2" << "" << QStringList() << QStringList() << QStringList();
    QTest::newRow("borrowing subtraction asks nothing")
        << Subtraction << "Onluk Bozarak Çıkarma" << "3" << "3" << QStringList() << QStringList() << QStringList();
    QTest::newRow("small-digit multiplication asks for the largest digit")
        << Multiplication << "Çok basamaklı sayılarla basit" << "3" << "2" << QStringList { "4" }
        << QStringList { "input:Çarpma işleminde en büyük rakam kaç olsun?=4" } << QStringList { site };
    QTest::newRow("basic division asks about remainders")
        << Division << "Temel bölme (2-3. sınıf)" << "5" << "5" << QStringList { "yes" }
        << QStringList { remainder + "yes" } << QStringList { site };
    // Two dialogs in this order: first the largest divisor, then remainders.
    QTest::newRow("advanced division by one digit asks its largest value first")
        << Division << forward << "3" << "1" << QStringList { "7", "no" }
        << QStringList { "input:Bölen sayının değeri en fazla kaç olsun?=7", remainder + "no" }
        << QStringList { site, site };
    QTest::newRow("advanced division by two digits asks about remainders only")
        << Division << forward << "3" << "2" << QStringList() << QStringList { remainder + "no" } << QStringList { site };
    // A divisor longer than the dividend gives a notice captioned with applicationTitle before the
    // remainder question.
    QTest::newRow("advanced division with a longer divisor gives the notice")
        << Division << forward << "2" << "3" << QStringList()
        << QStringList { "notice:Böleni bölünenden büyük seçmeye çalışıyorunuz!\nBir daha olmasın. :)",
                         remainder + "no" }
        << QStringList { applicationTitle(), site };
}

void TestDortIslemGenerators::dialogs()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, log);
    QFETCH(QStringList, captions);
    // Each row runs with seed 5 and only the dialog log and captions are compared.
    const Run r = run(operation, kind, s1, s2, 5, answers);
    QCOMPARE(r.log, log);
    QCOMPARE(r.captions, captions);
}

void TestDortIslemGenerators::numberAnswers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("largest"); // the value the sheet is drawn with
    const QString uc = QStringLiteral("İkiden fazla sayı ile");
    const QString basit = QStringLiteral("Çok basamaklı sayılarla basit");
    const QString forward = QStringLiteral("İleri seviye bölme (3-4-5. sınıf)");
    QTest::newRow("three addends, 3") << Addition << uc << "1" << "" << "3" << 3;
    QTest::newRow("three addends, 9 kept") << Addition << uc << "1" << "" << "9" << 9;
    QTest::newRow("three addends, 2 kept") << Addition << uc << "1" << "" << "2" << 2;
    QTest::newRow("three addends, 1 falls back") << Addition << uc << "1" << "" << "1" << 5;
    QTest::newRow("three addends, 10 falls back") << Addition << uc << "1" << "" << "10" << 5;
    QTest::newRow("three addends, -3 falls back") << Addition << uc << "1" << "" << "-3" << 5;
    QTest::newRow("three addends, cancel keeps 7") << Addition << uc << "1" << "" << "cancel" << 7;
    QTest::newRow("small digits, 3") << Multiplication << basit << "3" << "2" << "3" << 3;
    QTest::newRow("small digits, 0 falls back") << Multiplication << basit << "3" << "2" << "0" << 5;
    QTest::newRow("small digits, 12 falls back") << Multiplication << basit << "4" << "4" << "12" << 5;
    QTest::newRow("small digits, cancel keeps 5") << Multiplication << basit << "2" << "2" << "cancel" << 5;
    QTest::newRow("divisor up to 8") << Division << forward << "3" << "1" << "8" << 8;
    QTest::newRow("divisor, 1 falls back") << Division << forward << "4" << "1" << "1" << 5;
    QTest::newRow("divisor, 99 falls back") << Division << forward << "2" << "1" << "99" << 5;
    QTest::newRow("divisor, cancel keeps 5") << Division << forward << "5" << "1" << "cancel" << 5;
}

// The answer (or its fallback) bounds the sheet and is reached: the third
// addend runs 0..m, the first two 1..m-1; small-digit factors use digits up
// to m; one-digit divisors run 2..p.
void TestDortIslemGenerators::numberAnswers()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(QString, answer);
    QFETCH(int, largest);
    // seen holds the largest value met over all seeds and slots. The final comparison demands that
    // the bound is actually reached, not just respected.
    int seen = INT_MIN;
    for (uint32_t seed : seeds()) {
        // The trailing "yes" answers the remainder question that follows the divisor question.
        const Run r = run(operation, kind, s1, s2, seed, { answer, "yes" });
        for (int slot = 1; slot <= 100; ++slot) {
            const QuestionTable &t = r.table;
            const QString at = where(seed, slot, t);
            if (operation == Addition) {
                // A three-addend line "a + b + c =" splits on spaces into six parts, with the
                // numbers at 0, 2 and 4.
                const QStringList p = t(3, slot).split(' ');
                QVERIFY2(p.size() == 6, qPrintable(at));
                const int a = p[0].toInt(), b = p[2].toInt(), c = p[4].toInt();
                QVERIFY2(a >= 1 && a <= largest - 1 && b >= 1 && b <= largest - 1, qPrintable(at));
                QVERIFY2(c >= 0 && c <= largest, qPrintable(at));
                seen = std::max(seen, c);
            } else if (operation == Multiplication) {
                for (int row = 0; row < 2; ++row) {
                    // Every character of both factors must be a digit no larger than the bound.
                    for (QChar ch : t(row, slot)) {
                        QVERIFY2(ch.digitValue() <= largest, qPrintable(at));
                        seen = std::max(seen, ch.digitValue());
                    }
                }
            } else {
                // Row 1 holds the divisor.
                const int d = num(t(1, slot));
                QVERIFY2(d >= 2 && d <= largest, qPrintable(at));
                seen = std::max(seen, d);
            }
        }
    }
    QCOMPARE(seen, largest);
}

void TestDortIslemGenerators::nonNumbers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<QString>("answer");
    QTest::newRow("three addends, letters") << Addition << "İkiden fazla sayı ile" << "1" << "" << "yedi";
    QTest::newRow("three addends, empty answer") << Addition << "İkiden fazla sayı ile" << "1" << "" << "";
    QTest::newRow("small digits, decimal answer") << Multiplication << "Çok basamaklı sayılarla basit" << "3" << "2"
                                                  << "3,5";
    QTest::newRow("advanced division, letters") << Division << "İleri seviye bölme (3-4-5. sınıf)" << "3" << "1"
                                                << "beş";
    QTest::newRow("empty first list") << Addition << "Eldesiz Toplama" << "" << "2" << "";
    QTest::newRow("empty second list") << Division << "Temel bölme (2-3. sınıf)" << "5" << "" << "";
    QTest::newRow("empty list under a yes/no kind") << Multiplication << "Tek Basamaklı Sayılarla" << "" << "E" << "";
}

// A text that is not a whole number stops the generator before it writes a slot.
void TestDortIslemGenerators::nonNumbers()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(QString, answer);
    // The generator returns its table, so a failed one hands nothing back.
    RandomSource rng;
    // The seed is fixed so the throw happens on the same draws every run.
    rng.seed(9);
    ScriptedDialogs dialogs;
    dialogs.answers.push_back(answer);
    // generate is expected to throw ConversionError on these answers and lists.
    QVERIFY_THROWS_EXCEPTION(ConversionError, generate(rng, { operation, kind, s1, s2, ColumnFormItem }, dialogs));
}

void TestDortIslemGenerators::unknownPairWritesNothing()
{
    RandomSource rng;
    rng.seed(3);
    // The state is taken before the call so the test can show that an operation and kind pair with
    // no sheet draws nothing.
    const uint64_t state = rng.state();
    ScriptedDialogs dialogs;
    // This kind text appears under subtraction elsewhere, not under addition.
    const auto page = generate(rng, { Addition, "20'den Küçük Sayılar İle", "", "", ColumnFormItem }, dialogs);
    QVERIFY(!page); // no sheet, so no table and no rule
    QCOMPARE(rng.state(), state);
}

void TestDortIslemGenerators::drawOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("l2");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Reference>("reference");
    QTest::addColumn<bool>("mends"); // the lowered subtrahend occurs over the seeds
    const Reference noRegrouping = refWithoutRegrouping, withZeros = refManyZeros, noCarryRef = refNoCarryMultiplication;
    // p is fixed at 6 to match the scripted answer "6".
    const Reference forward = [](RandomSource &r, QuestionTable &t, int l1, int) {
        return refAdvancedDivision(r, t, l1, 6);
    };
    QTest::newRow("borrowless subtraction 2 and 1")
        << Subtraction << "Onluk Bozmadan Çıkarma" << 2 << 1 << QStringList() << noRegrouping << false;
    QTest::newRow("borrowless subtraction 4 and 3")
        << Subtraction << "Onluk Bozmadan Çıkarma" << 4 << 3 << QStringList() << noRegrouping << false;
    QTest::newRow("many zeros, equal lengths 2")
        << Subtraction << "Bol Sıfırlı Çıkarma" << 2 << 2 << QStringList() << withZeros << true;
    QTest::newRow("many zeros, equal lengths 3")
        << Subtraction << "Bol Sıfırlı Çıkarma" << 3 << 3 << QStringList() << withZeros << true;
    QTest::newRow("many zeros 4 and 2") << Subtraction << "Bol Sıfırlı Çıkarma" << 4 << 2 << QStringList() << withZeros
                                        << false;
    QTest::newRow("multiplication without carry by 2 digits")
        << Multiplication << "Eldesiz çarpma" << 3 << 2 << QStringList() << noCarryRef << false;
    QTest::newRow("multiplication without carry by 1 digit")
        << Multiplication << "Eldesiz çarpma" << 4 << 1 << QStringList() << noCarryRef << false;
    QTest::newRow("advanced division by one digit with remainders")
        << Division << "İleri seviye bölme (3-4-5. sınıf)" << 3 << 1 << QStringList { "6", "yes" } << forward << false;
}

// The table and the random state after the sheet equal those of the
// reference draws from the same seed: same numbers, same count of draws.
void TestDortIslemGenerators::drawOrder()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(int, l1);
    QFETCH(int, l2);
    QFETCH(QStringList, answers);
    QFETCH(Reference, reference);
    QFETCH(bool, mends);
    int mended = 0;
    // Forty seeds. The generator and the reference each start from the same seed.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource rng, expectedRng;
        rng.seed(seed);
        expectedRng.seed(seed);
        // Slots are numbered from 1, so both tables get one extra column.
        QuestionTable table(kRowCount, kQuestionCount + 1), expected(kRowCount, kQuestionCount + 1);
        ScriptedDialogs dialogs;
        for (const auto &a : answers)
            dialogs.answers.push_back(a);
        table = generate(rng, { operation, kind, QString::number(l1), QString::number(l2), ColumnFormItem }, dialogs)
                    ->SoruMetinleri;
        // The reference's lowering counts are summed over all seeds for the final check.
        mended += reference(expectedRng, expected, l1, l2);
        // Slots are compared one by one before the whole table, so a failure names the first slot
        // that differs.
        for (int slot = 1; slot <= 100; ++slot)
            QCOMPARE(table(Row, slot), expected(Row, slot));
        QVERIFY(table == expected);
        // Equal states after the sheet mean the generator made exactly as many draws as the
        // reference.
        QCOMPARE(rng.state(), expectedRng.state());
    }
    // The lowered subtrahend must show up over the forty seeds exactly when the row says it does.
    QCOMPARE(mended > 0, mends);
}

QTEST_GUILESS_MAIN(TestDortIslemGenerators)
#include "tst_dortislem_generators.moc"
