// Exact draws of the fraction exercise sheets: each sheet is drawn a second
// time from the same seed by a reference written from the kind's rules; both
// must give the same table, the same instruction and the same final random
// state (no draw more, none less, none reordered).

#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "draworder.h"
#include "topics/kesiralistirma/generators.h"

#include <QtTest>

#include <functional>
#include <set>

using namespace kesiralistirma;
using namespace SlotField;

namespace {

// Replays every fraction sheet kind against a reference that repeats the kind's draws by hand.
// Each reference takes a RandomSource, fills a QuestionTable slot by slot with the Pay, Payda, Tam
// and Metin cells, returns the instruction, and records which branches it took in a set.
// sheetReplayed runs each generator and its reference from the same seed through sameDraws for all
// eight seeds, then checks the recorded branch count. selectionReplayed does the same through
// generate and the list texts. A reference must make each draw in the generator's order, even a
// draw whose value goes unused.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

struct Frac
{
    // whole is 0 when the fraction has no whole part; put then leaves the Tam cell empty.
    int numerator, denominator, whole;
};

// The shared fraction draw, step by step.
Frac refFraction(RandomSource &r, int n, KesirTuru type)
{
    // The denominator is drawn first. With Rastgele(n) giving 0..n-1, as the range test expects, n
    // = 8 gives denominators 2..9 and n = 5 gives 2..6.
    Frac f{0, r.Rastgele(n) + 2, 0};
    // Bilesik draws a numerator in denominator..2·denominator-1, so denominator 4 gives 4..7. The
    // other types draw a proper numerator in 1..denominator-1.
    if (type == KesirTuru::Bilesik)
        f.numerator = r.Rastgele(f.denominator) + f.denominator;
    else
        f.numerator = r.Rastgele(f.denominator - 1) + 1;
    if (type == KesirTuru::TamSayili) {
        f.whole = r.Rastgele(5) + 1;
    } else if (type == KesirTuru::Karisik) {
        // A whole part in 1..5 comes only when Rastgele(3) gives 1.
        if (r.Rastgele(3) == 1)
            f.whole = r.Rastgele(5) + 1;
        // The && short-circuits, so Rastgele(2) is drawn only when there is no whole part. A 1
        // makes the fraction improper, e.g. denominator 5 gives a numerator of 5..9. Swapping the
        // two tests would add a draw and shift every later slot.
        if (f.whole == 0 && r.Rastgele(2) == 1)
            f.numerator = r.Rastgele(f.denominator) + f.denominator;
    }
    return f;
}

QString n(int v)
{
    return QString::number(v);
}

QString refReadingText(RandomSource &r, const Frac &f)
{
    // The whole-part prefix goes before either wording and costs no draw.
    QString s = f.whole ? n(f.whole) + " tam " : QString();
    // One Rastgele(2) draw picks the wording. A 1 gives the 'bölü' form. Anything else puts the
    // denominator first, with 'da after 6 and 9, so 5/6 reads "6'da 5" and 2 tam 3/4 reads "2 tam
    // 4'de 3".
    if (r.Rastgele(2) == 1)
        return s + n(f.numerator) + " bölü " + n(f.denominator);
    return s + n(f.denominator) + (f.denominator == 6 || f.denominator == 9 ? "'da " : "'de ") + n(f.numerator);
}

// Writes the three fraction cells of a slot; the caller writes Metin.
void put(QuestionTable &t, int slot, const Frac &f)
{
    t(Pay, slot) = n(f.numerator);
    t(Payda, slot) = n(f.denominator);
    t(Tam, slot) = f.whole ? n(f.whole) : QString();
}

// Makes the to-improper draw whatever the sheet type: denominator 2..9, then a proper numerator,
// then a whole part 1..5. That is three draws, in this order.
Frac refMixedFraction(RandomSource &r)
{
    Frac f{0, r.Rastgele(8) + 2, 0};
    f.numerator = r.Rastgele(f.denominator - 1) + 1;
    f.whole = r.Rastgele(5) + 1;
    return f;
}

// Makes the to-mixed draw: numerator = times·denominator + remainder. Denominator 4, times 2 and
// remainder 3 give 11/4. The range is denominator..6·denominator-1, and exact multiples can occur.
Frac refImproper(RandomSource &r)
{
    Frac f{0, r.Rastgele(8) + 2, 0};
    const int times = r.Rastgele(5) + 1;
    f.numerator = times * f.denominator + r.Rastgele(f.denominator);
    return f;
}

// Returns 1 when the sheet asked for the simplest form.
int refSimplify(RandomSource &r, QuestionTable &t, int slot, Frac f)
{
    // Both a and b are drawn even when only a is used, which keeps the count at three draws.
    const int a = r.Rastgele(3) + 2;
    const int b = r.Rastgele(3) + 2;
    const bool simplest = r.Rastgele(5) == 1;
    // The scale factor is a·b for the simplest-form task and a otherwise. For example, 2/3 with a
    // = 3 and no simplest form becomes 6/9 with "3 ile".
    const int k = simplest ? a * b : a;
    f.numerator *= k;
    f.denominator *= k;
    t(Metin, slot) = simplest ? QStringLiteral("kesrini en sade hale getiriniz.")
                              : "kesrini " + n(a) + " ile sadeleştiriniz.";
    put(t, slot, f);
    return simplest;
}

// A reference fills the table and returns the instruction; `seen` collects
// the branches it went through, so a row can demand they all occur.
using Reference = std::function<QString(RandomSource &, QuestionTable &, KesirTuru, std::set<int> &)>;

// Shape sheet: 26 slots from refFraction with denominators 2..9, each with a single space as
// Metin. It records no branches.
QString refShape(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &)
{
    for (int s = 1; s <= 26; ++s) {
        put(t, s, refFraction(r, 8, type));
        t(Metin, s) = " ";
    }
    return "Aşağıdaki kesirlerin şekillerini çiziniz.";
}

QString refReading(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &seen)
{
    // The reading sheet is the shape table with another instruction, so its draws are identical.
    refShape(r, t, type, seen);
    return "Aşağıdaki kesirlerin okunuşunu yazınız.";
}

QString refWriting(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &seen)
{
    for (int s = 1; s <= 26; ++s) {
        // refFraction's draws come before the wording draw because the argument is evaluated
        // first. The fraction cells of the table stay empty.
        t(Metin, s) = refReadingText(r, refFraction(r, 8, type));
        // Records 1 for the 'bölü' wording and 2 for the other, hence two branches for this row.
        seen.insert(t(Metin, s).contains(" bölü ") ? 1 : 2);
    }
    return "Aşağıdaki kesirleri yazınız.";
}

QString refToImproper(RandomSource &r, QuestionTable &t, KesirTuru, std::set<int> &)
{
    // The type argument is ignored; every slot uses refMixedFraction.
    for (int s = 1; s <= 26; ++s) {
        put(t, s, refMixedFraction(r));
        t(Metin, s) = " ";
    }
    return "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.";
}

QString refToMixed(RandomSource &r, QuestionTable &t, KesirTuru, std::set<int> &)
{
    for (int s = 1; s <= 26; ++s) {
        put(t, s, refImproper(r));
        t(Metin, s) = " ";
    }
    return "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.";
}

QString refExpansion(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &)
{
    for (int s = 1; s <= 26; ++s) {
        put(t, s, refFraction(r, 8, type));
        // The fraction's draws come before the factor draw (2..6), since put already ran in the
        // previous statement.
        t(Metin, s) = "kesrini " + n(r.Rastgele(5) + 2) + " ile genişletiniz.";
    }
    return "Aşağıdaki kesirleri genişletiniz.";
}

QString refSimplification(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &seen)
{
    // These fractions use denominators 2..6. refSimplify adds 0 or 1 to seen, giving two branches.
    for (int s = 1; s <= 26; ++s)
        seen.insert(refSimplify(r, t, s, refFraction(r, 5, type)));
    return "Aşağıdaki kesirleri sadeleştiriniz.";
}

QString refMixed(RandomSource &r, QuestionTable &t, KesirTuru type, std::set<int> &seen)
{
    for (int s = 1; s <= 26; ++s) {
        // The fraction is drawn for every slot before the exercise is chosen, including cases 4, 5
        // and 7, which never use it.
        const Frac f = refFraction(r, 8, type);
        // c in 1..7 picks the exercise; all seven must turn up across the eight seeds.
        const int c = r.Rastgele(7) + 1;
        seen.insert(c);
        switch (c) {
        case 1:
            t(Metin, s) = "Kesrinin şeklini çiziniz.";
            put(t, s, f);
            break;
        case 2:
            t(Metin, s) = "Kesrinin okunuşunu yazınız.";
            put(t, s, f);
            break;
        case 3:
            // Only Metin is written; the fraction cells of this slot stay empty.
            t(Metin, s) = "\"" + refReadingText(r, f) + "\" kesrini yazınız.";
            break;
        case 4:
            put(t, s, refMixedFraction(r));
            t(Metin, s) = " kesrini bileşik kesre çeviriniz.";
            break;
        case 5:
            put(t, s, refImproper(r));
            t(Metin, s) = " kesrini tam kesre çeviriniz.";
            break;
        case 6:
            t(Metin, s) = "kesrini " + n(r.Rastgele(5) + 2) + " ile genişletiniz.";
            put(t, s, f);
            break;
        default:
            // Case 7 draws a fresh fraction with denominators 2..6 and ignores the returned flag.
            refSimplify(r, t, s, refFraction(r, 5, type));
            break;
        }
    }
    return "Aşağıdaki alıştırmaları yapınız.";
}

using TypedBuilder = Sheet (*)(RandomSource &, KesirTuru);

} // namespace

class TestKesirAlistirmaDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Builds 20 rows, five kinds for each of the four types, plus three single rows.
    void sheetReplayed_data()
    {
        QTest::addColumn<TypedBuilder>("generator");
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<KesirTuru>("type");
        QTest::addColumn<int>("branches"); // how many branches the seeds must exercise

        // The conversion generators take no type, so capture-free lambdas adapt them to
        // TypedBuilder and drop the type.
        const TypedBuilder improper = [](RandomSource &r, KesirTuru) { return generateToImproper(r); };
        const TypedBuilder whole = [](RandomSource &r, KesirTuru) { return generateToMixed(r); };
        const struct
        {
            const char *type;
            KesirTuru value;
        } types[] = {{"Basit Kesir", KesirTuru::Basit},
                     {"Bileşik Kesir", KesirTuru::Bilesik},
                     {"Tam Sayılı Kesir", KesirTuru::TamSayili},
                     {"Karışık", KesirTuru::Karisik}};
        for (const auto &ty : types) {
            const auto row = [&](const char *kind, TypedBuilder g, Reference ref, int branches) {
                QTest::newRow((QByteArray(kind) + ", " + ty.type).constData()) << g << ref << ty.value << branches;
            };
            row("Kesir Okuma", generateFractionReading, refReading, 0);
            row("Kesir Yazma: both readings", generateFractionWriting, refWriting, 2);
            row("Genişletme", generateExpansion, refExpansion, 0);
            row("Sadeleştirme: named factor and simplest form", generateSimplification, refSimplification, 2);
            row("Karışık Alıştırmalar: all seven exercises", generateMixedExercises, refMixed, 7);
        }
        // Shape drawing is replayed only with the Karisik type.
        QTest::newRow("Şekil Çizme, Karışık") << TypedBuilder(generateShapeDrawing) << Reference(refShape)
                                              << KesirTuru::Karisik << 0;
        QTest::newRow("Bileşik Kesre Çevirme") << improper << Reference(refToImproper) << KesirTuru::Basit << 0;
        QTest::newRow("Tam Kesre Çevirme") << whole << Reference(refToMixed) << KesirTuru::Basit << 0;
    }
    void sheetReplayed()
    {
        QFETCH(TypedBuilder, generator);
        QFETCH(Reference, reference);
        QFETCH(KesirTuru, type);
        QFETCH(int, branches);
        // seen lives outside the seed loop, so branches counts distinct branches over all eight
        // seeds together.
        std::set<int> seen;
        for (uint32_t seed : kSeeds) {
            QString instruction, expectedInstruction;
            // sameDraws gives the generator and the reference the same seed. A false result ends
            // the test before the instruction and branch checks.
            const bool same = sameDraws(
                seed,
                [&](RandomSource &rng) {
                    const Sheet sheet = generator(rng, type);
                    instruction = sheet.instruction;
                    return sheet.SoruMetinleri;
                },
                [&](RandomSource &replay) {
                    // A 4-by-27 table for the reference draws: slots 1..26 are filled and slot 0
                    // stays empty.
                    QuestionTable expected(4, 27);
                    expectedInstruction = reference(replay, expected, type, seen);
                    return expected;
                });
            if (!same)
                return;
            QCOMPARE(instruction, expectedInstruction);
        }
        QCOMPARE(int(seen.size()), branches);
    }

    // Through the list texts the same draws are made as by the kind itself.
    void selectionReplayed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<KesirTuru>("type");
        QTest::newRow("Karışık Alıştırmalar, Tam Sayılı Kesir")
            << "Karışık Alıştırmalar" << "Tam Sayılı Kesir" << Reference(refMixed) << KesirTuru::TamSayili;
        QTest::newRow("Bileşik Kesre Çevirme, no type")
            << "Bileşik Kesre Çevirme" << "" << Reference(refToImproper) << KesirTuru::Basit;
    }
    void selectionReplayed()
    {
        QFETCH(QString, item);
        QFETCH(QString, typeText);
        QFETCH(Reference, reference);
        QFETCH(KesirTuru, type);
        std::set<int> seen;
        RandomSource rng;
        rng.seed(1230422401);
        // replay copies the seeded state before generate runs, so the reference starts from the
        // same point.
        RandomSource replay = rng;
        // generate picks the kind and the type from the two list texts, as a selection would.
        const Sheet sheet = *generate(rng, Options{item, typeText}, quietDialogs());
        QuestionTable expected(4, 27);
        QCOMPARE(sheet.instruction, reference(replay, expected, type, seen));
        QVERIFY(sheet.SoruMetinleri == expected);
        // Equal final states show the list path made no extra draw, including for the empty type
        // text.
        QCOMPARE(rng.state(), replay.state());
    }
};

QTEST_GUILESS_MAIN(TestKesirAlistirmaDrawOrder)
#include "tst_kesiralistirma_draworder.moc"
