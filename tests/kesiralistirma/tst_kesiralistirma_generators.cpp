#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/kesiralistirma/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace kesiralistirma;
using namespace SlotField;

Q_DECLARE_METATYPE(kesiralistirma::KesirTuru)

namespace {

const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

RandomSource seeded(uint32_t seed)
{
    RandomSource rng;
    rng.seed(seed);
    return rng;
}

// A cell that must hold a positive integer in plain "%i" form; -1 otherwise.
int number(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]*$"));
    return plain.match(text).hasMatch() ? text.toInt() : -1;
}

QString describe(int slot, const QuestionTable &t)
{
    return QStringLiteral("slot %1: [%2] %3/%4 \"%5\"")
        .arg(slot)
        .arg(t(Tam, slot), t(Pay, slot), t(Payda, slot), t(Metin, slot));
}

// What a fraction of the given type may look like; empty when it fits.
QString checkKesir(KesirTuru type, int maxPayda, int pay, int payda, int tam)
{
    if (payda < 2 || payda > maxPayda)
        return QStringLiteral("denominator out of range");
    const bool proper = pay >= 1 && pay < payda;
    const bool improper = pay >= payda && pay < 2 * payda;
    switch (type) {
    case KesirTuru::Basit:
        return proper && tam == 0 ? QString() : QStringLiteral("not a proper fraction");
    case KesirTuru::Bilesik:
        return improper && tam == 0 ? QString() : QStringLiteral("not an improper fraction");
    case KesirTuru::TamSayili:
        return proper && tam >= 1 && tam <= 5 ? QString() : QStringLiteral("not a mixed number");
    case KesirTuru::Karisik:
        if (tam == 0)
            return proper || improper ? QString() : QStringLiteral("bad numerator");
        return proper && tam <= 5 ? QString() : QStringLiteral("bad mixed number");
    }
    return QStringLiteral("unknown type");
}

// The fraction written in a slot, checked against its type.
QString checkSlotKesir(const QuestionTable &t, int slot, KesirTuru type, int maxPayda = 9)
{
    const int tam = t(Tam, slot).isEmpty() ? 0 : number(t(Tam, slot));
    const QString err = checkKesir(type, maxPayda, number(t(Pay, slot)), number(t(Payda, slot)), tam);
    return err.isEmpty() ? err : err + QStringLiteral(" in ") + describe(slot, t);
}

// The fraction type of a "FractionCell Yazma" reading; the numbers must fit the type.
QString checkReading(const QString &text, KesirTuru type, bool *bolu)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:([1-9]) tam )?(?:([1-9][0-9]*) bölü ([1-9])|([1-9])'(da|de) ([1-9][0-9]*))$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QStringLiteral("not a reading: \"%1\"").arg(text);
    const int tam = m.captured(1).toInt();
    *bolu = !m.captured(2).isEmpty();
    const int pay = (*bolu ? m.captured(2) : m.captured(6)).toInt();
    const int payda = (*bolu ? m.captured(3) : m.captured(4)).toInt();
    if (!*bolu) {
        const QString suffix = payda == 6 || payda == 9 ? QStringLiteral("da") : QStringLiteral("de");
        if (m.captured(5) != suffix)
            return QStringLiteral("wrong suffix: \"%1\"").arg(text);
    }
    const QString err = checkKesir(type, 9, pay, payda, tam);
    return err.isEmpty() ? err : err + QStringLiteral(": \"%1\"").arg(text);
}

// A "Sadeleştirme" slot: the drawn fraction expanded by a or by a·b (a, b in 2..4).
QString checkSadelestirme(const QuestionTable &t, int slot, KesirTuru type, bool *simplest)
{
    static const QRegularExpression named(QStringLiteral("^kesrini ([234]) ile sadeleştiriniz\\.$"));
    const int pay = number(t(Pay, slot));
    const int payda = number(t(Payda, slot));
    const int tam = t(Tam, slot).isEmpty() ? 0 : number(t(Tam, slot));
    QList<int> factors;
    *simplest = t(Metin, slot) == QStringLiteral("kesrini en sade hale getiriniz.");
    if (*simplest) {
        for (int a = 2; a <= 4; ++a)
            for (int b = 2; b <= 4; ++b)
                factors << a * b;
    } else {
        const auto m = named.match(t(Metin, slot));
        if (!m.hasMatch())
            return QStringLiteral("unexpected text in ") + describe(slot, t);
        factors << m.captured(1).toInt();
    }
    for (int f : factors) {
        if (pay > 0 && pay % f == 0 && payda % f == 0 && checkKesir(type, 6, pay / f, payda / f, tam).isEmpty())
            return QString();
    }
    return QStringLiteral("not an expanded fraction in ") + describe(slot, t);
}

QString checkSlotZeroEmpty(const QuestionTable &t)
{
    for (int f = 0; f < t.fieldCount(); ++f) {
        if (!t(f, 0).isEmpty())
            return QStringLiteral("slot 0 written");
    }
    return QString();
}

void addTypeRows()
{
    QTest::addColumn<KesirTuru>("type");
    QTest::newRow("Basit Kesir") << KesirTuru::Basit;
    QTest::newRow("Bileşik Kesir") << KesirTuru::Bilesik;
    QTest::newRow("Tam Sayılı Kesir") << KesirTuru::TamSayili;
    QTest::newRow("Karışık") << KesirTuru::Karisik;
}

} // namespace

class TestKesirAlistirmaGenerators : public QObject
{
    Q_OBJECT
private slots:
    void rastgeleKesirRanges_data()
    {
        QTest::addColumn<KesirTuru>("type");
        QTest::addColumn<int>("n");
        QTest::newRow("proper, denominators 2..9") << KesirTuru::Basit << 8;
        QTest::newRow("proper, denominators 2..6") << KesirTuru::Basit << 5;
        QTest::newRow("improper, denominators 2..9") << KesirTuru::Bilesik << 8;
        QTest::newRow("improper, denominators 2..6") << KesirTuru::Bilesik << 5;
        QTest::newRow("mixed, denominators 2..9") << KesirTuru::TamSayili << 8;
        QTest::newRow("mixed, denominators 2..6") << KesirTuru::TamSayili << 5;
        QTest::newRow("any form, denominators 2..9") << KesirTuru::Karisik << 8;
        QTest::newRow("any form, denominators 2..6") << KesirTuru::Karisik << 5;
    }
    void rastgeleKesirRanges()
    {
        QFETCH(KesirTuru, type);
        QFETCH(int, n);
        std::set<int> denominators, tams;
        bool numeratorEqualsDenominator = false, sawProper = false, sawImproper = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            for (int i = 0; i < 60; ++i) {
                const FractionCell k = RastgeleKesir(rng, n, type);
                const QString err = checkKesir(type, n + 1, k.pay, k.payda, k.tam);
                QVERIFY2(err.isEmpty(), qPrintable(QStringLiteral("%1: %2 %3/%4").arg(err).arg(k.tam).arg(k.pay).arg(k.payda)));
                denominators.insert(k.payda);
                tams.insert(k.tam);
                numeratorEqualsDenominator |= k.pay == k.payda;
                sawProper |= k.tam == 0 && k.pay < k.payda;
                sawImproper |= k.pay >= k.payda;
            }
        }
        QCOMPARE(int(denominators.size()), n);
        if (type == KesirTuru::Bilesik)
            QVERIFY(numeratorEqualsDenominator);
        if (type == KesirTuru::TamSayili)
            QCOMPARE(tams, (std::set<int>{1, 2, 3, 4, 5}));
        if (type == KesirTuru::Karisik) {
            QCOMPARE(tams, (std::set<int>{0, 1, 2, 3, 4, 5}));
            QVERIFY(sawProper);
            QVERIFY(sawImproper);
        }
    }

    // The full draw sequence of a simple sheet, replayed call by call.
    void exactDrawSequence_data() { addTypeRows(); }
    void exactDrawSequence()
    {
        QFETCH(KesirTuru, type);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource replay = seeded(seed);
            const Sheet sheet = generateSekilCizme(rng, type);

            QuestionTable expected(4, 27);
            for (int slot = 1; slot <= 26; ++slot) {
                const int payda = replay.Rastgele(8) + 2;
                int pay = type == KesirTuru::Bilesik ? replay.Rastgele(payda) + payda : replay.Rastgele(payda - 1) + 1;
                int tam = 0;
                if (type == KesirTuru::TamSayili)
                    tam = replay.Rastgele(5) + 1;
                if (type == KesirTuru::Karisik) {
                    if (replay.Rastgele(3) == 1)
                        tam = replay.Rastgele(5) + 1;
                    if (tam == 0 && replay.Rastgele(2) == 1)
                        pay = replay.Rastgele(payda) + payda;
                }
                expected(Pay, slot) = QString::number(pay);
                expected(Payda, slot) = QString::number(payda);
                expected(Tam, slot) = tam ? QString::number(tam) : QString();
                expected(Metin, slot) = QStringLiteral(" ");
            }
            QCOMPARE(sheet.SoruMetinleri.field(Pay), expected.field(Pay));
            QCOMPARE(sheet.SoruMetinleri.field(Payda), expected.field(Payda));
            QCOMPARE(sheet.SoruMetinleri.field(Tam), expected.field(Tam));
            QVERIFY(sheet.SoruMetinleri == expected);
            QCOMPARE(rng.state(), replay.state());
        }
    }

    void okunusu_data()
    {
        QTest::addColumn<int>("pay");
        QTest::addColumn<int>("payda");
        QTest::addColumn<int>("tam");
        QTest::addColumn<QString>("bolu");
        QTest::addColumn<QString>("ekli");
        QTest::newRow("iki takes 'de") << 1 << 2 << 0 << "1 bölü 2" << "2'de 1";
        QTest::newRow("üç takes 'de") << 2 << 3 << 0 << "2 bölü 3" << "3'de 2";
        QTest::newRow("dört takes 'de") << 3 << 4 << 0 << "3 bölü 4" << "4'de 3";
        QTest::newRow("beş takes 'de") << 4 << 5 << 0 << "4 bölü 5" << "5'de 4";
        QTest::newRow("altı takes 'da") << 5 << 6 << 0 << "5 bölü 6" << "6'da 5";
        QTest::newRow("yedi takes 'de") << 4 << 7 << 0 << "4 bölü 7" << "7'de 4";
        QTest::newRow("sekiz takes 'de") << 9 << 8 << 0 << "9 bölü 8" << "8'de 9";
        QTest::newRow("dokuz takes 'da") << 1 << 9 << 0 << "1 bölü 9" << "9'da 1";
        QTest::newRow("whole part before the reading") << 3 << 5 << 2 << "2 tam 3 bölü 5" << "2 tam 5'de 3";
        QTest::newRow("whole part with 'da") << 17 << 9 << 4 << "4 tam 17 bölü 9" << "4 tam 9'da 17";
    }
    void okunusu()
    {
        QFETCH(int, pay);
        QFETCH(int, payda);
        QFETCH(int, tam);
        QFETCH(QString, bolu);
        QFETCH(QString, ekli);
        bool sawBolu = false, sawEkli = false;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomSource rng = seeded(seed);
            RandomSource probe = rng;
            const bool r1 = probe.Rastgele(2) == 1;
            QCOMPARE(KesirOkunusu(rng, pay, payda, tam), r1 ? bolu : ekli);
            QCOMPARE(rng.state(), probe.state()); // exactly one draw
            (r1 ? sawBolu : sawEkli) = true;
        }
        QVERIFY(sawBolu && sawEkli);
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("Şekil Çizme") << "Şekil Çizme" << "Aşağıdaki kesirlerin şekillerini çiziniz.";
        QTest::newRow("Kesir Okuma") << "Kesir Okuma" << "Aşağıdaki kesirlerin okunuşunu yazınız.";
        QTest::newRow("Kesir Yazma") << "Kesir Yazma" << "Aşağıdaki kesirleri yazınız.";
        QTest::newRow("Bileşik Kesre Çevirme")
            << "Bileşik Kesre Çevirme" << "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.";
        QTest::newRow("Tam Kesre Çevirme") << "Tam Kesre Çevirme" << "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.";
        QTest::newRow("Genişletme") << "Genişletme" << "Aşağıdaki kesirleri genişletiniz.";
        QTest::newRow("Sadeleştirme") << "Sadeleştirme" << "Aşağıdaki kesirleri sadeleştiriniz.";
        QTest::newRow("Karışık Alıştırmalar") << "Karışık Alıştırmalar" << "Aşağıdaki alıştırmaları yapınız.";
    }
    void instructions()
    {
        QFETCH(QString, item);
        QFETCH(QString, instruction);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = *generate(rng, Options{item, QStringLiteral("Karışık")}, quietDialogs());
            QCOMPARE(sheet.instruction, instruction);
            QCOMPARE(checkSlotZeroEmpty(sheet.SoruMetinleri), QString());
            for (int slot = 1; slot <= 26; ++slot)
                QVERIFY2(!sheet.SoruMetinleri(Metin, slot).isEmpty(), qPrintable(describe(slot, sheet.SoruMetinleri)));
        }
    }

    // "FractionCell Okuma" is the drawing sheet with another instruction.
    void sekilCizmeAndKesirOkuma_data() { addTypeRows(); }
    void sekilCizmeAndKesirOkuma()
    {
        QFETCH(KesirTuru, type);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource twin = seeded(seed);
            const Sheet cizme = generateSekilCizme(rng, type);
            const Sheet okuma = generateKesirOkuma(twin, type);
            QVERIFY(cizme.SoruMetinleri == okuma.SoruMetinleri);
            for (int slot = 1; slot <= 26; ++slot) {
                const QString err = checkSlotKesir(cizme.SoruMetinleri, slot, type);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QCOMPARE(cizme.SoruMetinleri(Metin, slot), QStringLiteral(" "));
            }
        }
    }

    void kesirYazma_data() { addTypeRows(); }
    void kesirYazma()
    {
        QFETCH(KesirTuru, type);
        bool sawBolu = false, sawEkli = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateKesirYazma(rng, type);
            const QuestionTable &t = sheet.SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                QVERIFY2(t(Pay, slot).isEmpty() && t(Payda, slot).isEmpty() && t(Tam, slot).isEmpty(),
                         qPrintable(describe(slot, t)));
                bool bolu = false;
                const QString err = checkReading(t(Metin, slot), type, &bolu);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                (bolu ? sawBolu : sawEkli) = true;
            }
        }
        QVERIFY(sawBolu && sawEkli);
    }

    void bilesikKesreCevirme()
    {
        std::set<int> tams;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateBilesikKesreCevirme(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const QString err = checkSlotKesir(t, slot, KesirTuru::TamSayili);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QCOMPARE(t(Metin, slot), QStringLiteral(" "));
                tams.insert(number(t(Tam, slot)));
            }
        }
        QCOMPARE(tams, (std::set<int>{1, 2, 3, 4, 5}));
    }

    void tamKesreCevirme()
    {
        bool wholeMultiple = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateTamKesreCevirme(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const int pay = number(t(Pay, slot));
                const int payda = number(t(Payda, slot));
                QVERIFY2(payda >= 2 && payda <= 9, qPrintable(describe(slot, t)));
                QVERIFY2(pay >= payda && pay <= 6 * payda - 1, qPrintable(describe(slot, t)));
                QVERIFY2(t(Tam, slot).isEmpty(), qPrintable(describe(slot, t)));
                QCOMPARE(t(Metin, slot), QStringLiteral(" "));
                wholeMultiple |= pay % payda == 0;
            }
        }
        QVERIFY(wholeMultiple);
    }

    void genisletme_data() { addTypeRows(); }
    void genisletme()
    {
        QFETCH(KesirTuru, type);
        static const QRegularExpression re(QStringLiteral("^kesrini ([2-6]) ile genişletiniz\\.$"));
        std::set<int> factors;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateGenisletme(rng, type).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const QString err = checkSlotKesir(t, slot, type);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                const auto m = re.match(t(Metin, slot));
                QVERIFY2(m.hasMatch(), qPrintable(describe(slot, t)));
                factors.insert(m.captured(1).toInt());
            }
        }
        QCOMPARE(factors, (std::set<int>{2, 3, 4, 5, 6}));
    }

    void sadelestirme_data() { addTypeRows(); }
    void sadelestirme()
    {
        QFETCH(KesirTuru, type);
        bool sawSimplest = false, sawNamed = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateSadelestirme(rng, type).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                bool simplest = false;
                const QString err = checkSadelestirme(t, slot, type, &simplest);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QVERIFY2(number(t(Payda, slot)) <= 96, qPrintable(describe(slot, t)));
                (simplest ? sawSimplest : sawNamed) = true;
            }
        }
        QVERIFY(sawSimplest && sawNamed);
    }

    // Every slot is one of seven exercises; kinds 4 and 5 ignore the fraction type.
    void karisikAlistirmalar_data() { addTypeRows(); }
    void karisikAlistirmalar()
    {
        QFETCH(KesirTuru, type);
        static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" kesrini yazınız\\.$"));
        static const QRegularExpression genislet(QStringLiteral("^kesrini [2-6] ile genişletiniz\\.$"));
        std::set<int> kinds;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateKarisikAlistirmalar(rng, type).SoruMetinleri;
            QCOMPARE(checkSlotZeroEmpty(t), QString());
            for (int slot = 1; slot <= 26; ++slot) {
                const QString text = t(Metin, slot);
                QString err;
                bool flag = false;
                if (text == QStringLiteral("Kesrinin şeklini çiziniz.")) {
                    kinds.insert(1);
                    err = checkSlotKesir(t, slot, type);
                } else if (text == QStringLiteral("Kesrinin okunuşunu yazınız.")) {
                    kinds.insert(2);
                    err = checkSlotKesir(t, slot, type);
                } else if (const auto m = quoted.match(text); m.hasMatch()) {
                    kinds.insert(3);
                    if (!t(Pay, slot).isEmpty() || !t(Payda, slot).isEmpty() || !t(Tam, slot).isEmpty())
                        err = QStringLiteral("fraction cells written in ") + describe(slot, t);
                    else
                        err = checkReading(m.captured(1), type, &flag);
                } else if (text == QStringLiteral(" kesrini bileşik kesre çeviriniz.")) {
                    kinds.insert(4);
                    err = checkSlotKesir(t, slot, KesirTuru::TamSayili);
                } else if (text == QStringLiteral(" kesrini tam kesre çeviriniz.")) {
                    kinds.insert(5);
                    const int pay = number(t(Pay, slot));
                    const int payda = number(t(Payda, slot));
                    if (!(payda >= 2 && payda <= 9 && pay >= payda && pay < 6 * payda && t(Tam, slot).isEmpty()))
                        err = QStringLiteral("not an improper fraction in ") + describe(slot, t);
                } else if (genislet.match(text).hasMatch()) {
                    kinds.insert(6);
                    err = checkSlotKesir(t, slot, type);
                } else {
                    kinds.insert(7);
                    err = checkSadelestirme(t, slot, type, &flag);
                }
                QVERIFY2(err.isEmpty(), qPrintable(err));
            }
        }
        QCOMPARE(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void lists()
    {
        QCOMPARE(islemItems(),
                 (QStringList{"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma", "Kesir Yazma",
                              "Bileşik Kesre Çevirme", "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}));
        for (const auto &kind : kinds().kinds()) {
            const bool noType = kind.texts.first() == QStringLiteral("Bileşik Kesre Çevirme")
                || kind.texts.first() == QStringLiteral("Tam Kesre Çevirme");
            QCOMPARE(kind.has(UsesKesirTuru), !noType);
        }
        QCOMPARE(kesirTuruItems(), (QStringList{"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"}));
        QCOMPARE(kesirTuruFromText(QStringLiteral("Tam Sayılı Kesir")), KesirTuru::TamSayili);
    }

    // A selection runs its own generator; a kind without a type needs no second list.
    void dispatch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<int>("which");
        QTest::newRow("Genişletme, Bileşik Kesir") << "Genişletme" << "Bileşik Kesir" << 0;
        QTest::newRow("Sadeleştirme, Basit Kesir") << "Sadeleştirme" << "Basit Kesir" << 1;
        QTest::newRow("Kesir Yazma, Tam Sayılı Kesir") << "Kesir Yazma" << "Tam Sayılı Kesir" << 2;
        QTest::newRow("Tam Kesre Çevirme, empty type list") << "Tam Kesre Çevirme" << "" << 3;
    }
    void dispatch()
    {
        QFETCH(QString, item);
        QFETCH(QString, typeText);
        QFETCH(int, which);
        RandomSource rng = seeded(42);
        RandomSource twin = seeded(42);
        const Sheet viaList = *generate(rng, Options{item, typeText}, quietDialogs());
        Sheet direct = makeSlotSheet();
        switch (which) {
        case 0: direct = generateGenisletme(twin, KesirTuru::Bilesik); break;
        case 1: direct = generateSadelestirme(twin, KesirTuru::Basit); break;
        case 2: direct = generateKesirYazma(twin, KesirTuru::TamSayili); break;
        default: direct = generateTamKesreCevirme(twin); break;
        }
        QVERIFY(viaList.SoruMetinleri == direct.SoruMetinleri);
        QCOMPARE(viaList.instruction, direct.instruction);
    }

    void unknownKindRunsNothing()
    {
        RandomSource rng = seeded(1);
        QVERIFY_THROWS_EXCEPTION(ConversionError, generate(rng, Options{QStringLiteral("Genişletme"), QString()}, quietDialogs()));
        QVERIFY(!generate(rng, Options{QString(), QStringLiteral("Karışık")}, quietDialogs())); // no kind, no generator
        QCOMPARE(rng.state(), seeded(1).state()); // nothing drawn
    }
};

QTEST_GUILESS_MAIN(TestKesirAlistirmaGenerators)
#include "tst_kesiralistirma_generators.moc"
