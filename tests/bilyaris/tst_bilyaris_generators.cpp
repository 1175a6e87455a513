#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace bilyaris;

Q_DECLARE_METATYPE(bilyaris::Difficulty)

namespace {

const Difficulty kZorluklar[] = {Difficulty::Kolay, Difficulty::Orta, Difficulty::Zor};
constexpr int kSeeds = 120;

int pow10(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

int by(Difficulty z, int kolay, int orta, int zor)
{
    return z == Difficulty::Kolay ? kolay : z == Difficulty::Orta ? orta : zor;
}

QString zorlukText(Difficulty z)
{
    return z == Difficulty::Kolay ? QStringLiteral("Kolay") : z == Difficulty::Orta ? QStringLiteral("Orta") : QStringLiteral("Zor");
}

// A plain decimal text: digits only, no leading zero.
bool plainNumber(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return re.match(s).hasMatch();
}

// The digit of a number's text at a place, units being place 0; 0 beyond it.
int digitAt(const QString &s, int place)
{
    return place < s.size() ? s.at(s.size() - 1 - place).digitValue() : 0;
}

const Kind &kind(const char *islem, const char *tur)
{
    const Kind *k = findKind(QString::fromUtf8(islem), QString::fromUtf8(tur));
    if (!k)
        qFatal("no kind %s / %s", islem, tur);
    return *k;
}

// Every question of many games of a kind at a difficulty: the property holds
// for each, and the answer is the operation on the operands.
using Property = std::function<void(const QString &a, const QString &b, Difficulty z)>;

void everyQuestion(const Kind &k, Difficulty z, const Property &check)
{
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        RandomSource r;
        r.seed(seed * 7919u);
        const QuestionTable t = oyunSorulari(r, k.op, k.uretici, z);
        QVERIFY(t(kIlk, 0).isEmpty() && t(kIkinci, 0).isEmpty() && t(kCevap, 0).isEmpty());
        for (int s = 1; s <= kSoruSayisi; ++s) {
            const QString a = t(kIlk, s), b = t(kIkinci, s), c = t(kCevap, s);
            QVERIFY2(plainNumber(a) && plainNumber(b) && plainNumber(c),
                     qPrintable(QStringLiteral("%1 %2 %3").arg(a, b, c)));
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            qint64 expected = 0;
            switch (k.op) {
            case Operation::Toplama:
                expected = x + y;
                break;
            case Operation::Cikarma:
                expected = x - y;
                break;
            case Operation::Carpma:
                expected = x * y;
                break;
            case Operation::Bolme:
                expected = x / y;
                break;
            }
            QCOMPARE(c, QString::number(expected));
            check(a, b, z);
            if (QTest::currentTestFailed()) {
                qWarning("seed %u question %d: %s, %s", seed * 7919u, s, qPrintable(a), qPrintable(b));
                return;
            }
        }
    }
}

#define IN_RANGE(v, lo, hi)                                                                                            \
    QVERIFY2((v) >= (lo) && (v) <= (hi), qPrintable(QStringLiteral(#v " = %1 not in %2..%3").arg(v).arg(lo).arg(hi)))

} // namespace

class TestBilyarisGenerators : public QObject
{
    Q_OBJECT
private slots:
    void kindLists()
    {
        QCOMPARE(islemItems(), (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
        QCOMPARE(turItems(QStringLiteral("Toplama")),
                 (QStringList{"Tek Basamaklı Sayılarla", "Eldesiz Toplama", "Eldeli Toplama (Basit)",
                              "Eldeli sayılarla karışık"}));
        QCOMPARE(turItems(QStringLiteral("Çıkarma")),
                 (QStringList{"Tek Basamaklı Sayılarla", "20'den küçük sayılar ile", "Onluk bozmadan çıkarma",
                              "Onluk bozarak çıkarma"}));
        QCOMPARE(turItems(QStringLiteral("Çarpma")),
                 (QStringList{"Tek Basamaklı Sayılarla", "Çarpım tablosu", "Eldesiz çarpma",
                              "Tek basamaklı sayı ile eldeli", "Çok basamaklı sayılarla basit",
                              "Çok basamaklı sayılarla eldeli"}));
        QCOMPARE(turItems(QStringLiteral("Bölme")),
                 (QStringList{"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}));
        QVERIFY(turItems(QString()).isEmpty());
        QCOMPARE(soruSayisiItems(), (QStringList{"10 Soru", "20 Soru", "30 Soru", "40 Soru", "50 Soru"}));
        QCOMPARE(zorlukItems(), (QStringList{"Kolay", "Orta", "Zor"}));
        QCOMPARE(soruSayisiOf(QStringLiteral("30 Soru")), 30);
        QCOMPARE(isaret(Operation::Toplama), QStringLiteral("+"));
        QCOMPARE(isaret(Operation::Cikarma), QStringLiteral("-"));
        QCOMPARE(isaret(Operation::Carpma), QStringLiteral("x"));
        QCOMPARE(isaret(Operation::Bolme), QStringLiteral("-"));
    }

    // Choices that name no kind run no generator and draw nothing.
    void unknownChoicesDrawNothing()
    {
        RandomSource r;
        r.seed(5);
        const uint64_t before = r.state();
        QVERIFY(!generate(r, {QStringLiteral("Toplama"), QStringLiteral("Çarpım tablosu"), QStringLiteral("Kolay")}));
        QVERIFY(!generate(r, {QStringLiteral("Bölme"), QString(), QStringLiteral("Kolay")}));
        QVERIFY(!generate(r, {QStringLiteral("Bölme"), QStringLiteral("Temel bölme (2-3. sınıf)"), QString()}));
        QCOMPARE(r.state(), before);
    }

    // Fifty questions are drawn whatever number of questions is played.
    void fiftyQuestionsFilled()
    {
        RandomSource r;
        r.seed(77);
        const auto t = generate(r, {QStringLiteral("Çarpma"), QStringLiteral("Çarpım tablosu"), QStringLiteral("Zor")});
        QVERIFY(t);
        QCOMPARE(t->fieldCount(), 3);
        QCOMPARE(t->slotCount(), 51);
        for (int s = 1; s <= 50; ++s)
            for (int f = 0; f < 3; ++f)
                QVERIFY(!(*t)(f, s).isEmpty());
    }

    void tekBasamakliToplama()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Toplama", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                const int lo = z == Difficulty::Zor ? 0 : 1, g = by(z, 5, 9, 9);
                IN_RANGE(a.toInt(), lo, g);
                IN_RANGE(b.toInt(), lo, g);
            });
    }

    // Every sum carries out of the units, at every difficulty.
    void eldeliToplamaBasitAlwaysCarries()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Toplama", "Eldeli Toplama (Basit)"), z, [](const QString &a, const QString &b, Difficulty) {
                QCOMPARE(a.size(), 2);
                QVERIFY(digitAt(a, 0) != 0);
                IN_RANGE(b.toInt(), 1, 9);
                QVERIFY(digitAt(a, 0) + b.toInt() >= 10);
            });
    }

    // No column sum exceeds 9; the digit counts follow the difficulty.
    void eldesizToplamaNeverCarries()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Toplama", "Eldesiz Toplama"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.size(), by(z, 2, 2, 3), by(z, 2, 3, 4));
                IN_RANGE(b.size(), by(z, 1, 1, 2), a.size());
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY2(digitAt(a, p) + digitAt(b, p) <= 9, "a column carries");
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY(digitAt(a, p) <= 8);
            });
    }

    void eldeliKarisikToplama()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Toplama", "Eldeli sayılarla karışık"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 5)) - 1);
                IN_RANGE(b.toInt(), 1, a.toInt());
            });
    }

    void tekBasamakliCikarma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çıkarma", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), by(z, 2, 1, 0), by(z, 5, 9, 9));
                IN_RANGE(b.toInt(), z == Difficulty::Zor ? 0 : 1, a.toInt());
            });
    }

    void yirmidenKucukCikarma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çıkarma", "20'den küçük sayılar ile"), z, [](const QString &a, const QString &b, Difficulty) {
                IN_RANGE(a.toInt(), 10, 19);
                IN_RANGE(b.toInt(), 1, 9);
            });
    }

    // No borrowing and no zero digit in either operand.
    void onlukBozmadanCikarmaNeverBorrows()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çıkarma", "Onluk bozmadan çıkarma"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.size(), 2, by(z, 2, 3, 4));
                IN_RANGE(b.size(), 2, a.size());
                QVERIFY2(!a.contains(QLatin1Char('0')) && !b.contains(QLatin1Char('0')), "a zero digit");
                for (int p = 0; p < b.size(); ++p)
                    QVERIFY2(digitAt(b, p) <= digitAt(a, p), "a column borrows");
            });
    }

    void onlukBozarakCikarma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çıkarma", "Onluk bozarak çıkarma"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 4)) - 1);
                IN_RANGE(b.toInt(), 1, a.toInt());
            });
    }

    void tekBasamakliCarpmaAndTable()
    {
        for (Difficulty z : kZorluklar) {
            everyQuestion(kind("Çarpma", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 2, by(z, 4, 6, 9));
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
            everyQuestion(kind("Çarpma", "Çarpım tablosu"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 2, 9);
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
        }
    }

    // No partial product carries: every digit times the multiplier stays a digit.
    void eldesizCarpmaNeverCarries()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çarpma", "Eldesiz çarpma"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(b.toInt(), 2, 4);
                IN_RANGE(a.size(), 2, by(z, 2, 3, 4));
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY2(digitAt(a, p) * b.toInt() <= 9, "a partial product carries");
            });
    }

    void tekBasamakliEldeliCarpma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çarpma", "Tek basamaklı sayı ile eldeli"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 4)));
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
    }

    // The first operand can be exactly 100, 1000 or 10000.
    void tekBasamakliEldeliCarpmaReachesThePower_data()
    {
        QTest::addColumn<Difficulty>("zorluk");
        QTest::newRow("Kolay reaches 100") << Difficulty::Kolay;
        QTest::newRow("Orta reaches 1000") << Difficulty::Orta;
        QTest::newRow("Zor reaches 10000") << Difficulty::Zor;
    }
    void tekBasamakliEldeliCarpmaReachesThePower()
    {
        QFETCH(Difficulty, zorluk);
        const QString top = QString::number(pow10(by(zorluk, 2, 3, 4)));
        const Kind &k = kind("Çarpma", "Tek basamaklı sayı ile eldeli");
        bool reached = false;
        for (uint32_t seed = 1; seed <= 4000 && !reached; ++seed) {
            RandomSource r;
            r.seed(seed);
            const QuestionTable t = oyunSorulari(r, k.op, k.uretici, zorluk);
            for (int s = 1; s <= kSoruSayisi && !reached; ++s)
                reached = t(kIlk, s) == top;
        }
        QVERIFY2(reached, qPrintable(top + QStringLiteral(" never drawn")));
    }

    void cokBasamakliBasitCarpma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çarpma", "Çok basamaklı sayılarla basit"), z, [](const QString &a, const QString &b, Difficulty z) {
                QVERIFY(a.toInt() >= b.toInt());
                QVERIFY(b.toInt() >= 10);
                QVERIFY(a.toInt() < pow10(by(z, 3, 4, 5)));
                QVERIFY(b.toInt() < pow10(by(z, 2, 2, 3)));
                const int g = by(z, 4, 6, 9);
                for (const QString &s : {a, b})
                    for (QChar c : s)
                        QVERIFY2(c.digitValue() <= g, "a digit above the largest digit");
            });
    }

    void cokBasamakliEldeliCarpma()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Çarpma", "Çok basamaklı sayılarla eldeli"), z, [](const QString &a, const QString &b, Difficulty z) {
                QVERIFY(a.toInt() >= b.toInt());
                QVERIFY(b.toInt() >= 10);
                QVERIFY(a.toInt() < pow10(by(z, 3, 4, 5)));
                QVERIFY(b.toInt() < pow10(by(z, 2, 2, 3)));
            });
    }

    // The dividend stays below its bound and is exact when no remainder is allowed.
    void temelBolme()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Bölme", "Temel bölme (2-3. sınıf)"), z, [](const QString &a, const QString &b, Difficulty z) {
                const int d = b.toInt(), n = a.toInt();
                IN_RANGE(d, 2, by(z, 3, 5, 9));
                IN_RANGE(n / d, 2, by(z, 5, 7, 9));
                QVERIFY(n < by(z, 3, 5, 9) * by(z, 5, 7, 9) + d);
                if (z != Difficulty::Zor)
                    QCOMPARE(n % d, 0);
            });
    }

    void ileriBolme()
    {
        for (Difficulty z : kZorluklar)
            everyQuestion(kind("Bölme", "İleri seviye bölme (3-4-5. sınıf)"), z, [](const QString &a, const QString &b, Difficulty z) {
                const int d = b.toInt(), n = a.toInt();
                IN_RANGE(d, 2, by(z, 9, 9, 99));
                IN_RANGE(n, d, pow10(by(z, 2, 3, 4)) - 1);
                if (z == Difficulty::Kolay)
                    QCOMPARE(n % d, 0);
            });
    }

    // Where a remainder is allowed one does come up.
    void remaindersOccurWhereAllowed()
    {
        for (const Kind *k : {&kind("Bölme", "Temel bölme (2-3. sınıf)"), &kind("Bölme", "İleri seviye bölme (3-4-5. sınıf)")}) {
            RandomSource r;
            r.seed(99);
            const QuestionTable t = oyunSorulari(r, k->op, k->uretici, Difficulty::Zor);
            int withRemainder = 0;
            for (int s = 1; s <= kSoruSayisi; ++s)
                withRemainder += t(kIlk, s).toInt() % t(kIkinci, s).toInt() != 0;
            QVERIFY(withRemainder > 10);
        }
    }

    // The same difficulty text through the options reaches the same draws.
    void difficultyTextSelectsParameters()
    {
        for (Difficulty z : kZorluklar) {
            RandomSource r1, r2;
            r1.seed(31);
            r2.seed(31);
            const Kind &k = kind("Toplama", "Eldesiz Toplama");
            const auto viaOptions = generate(r1, {QStringLiteral("Toplama"), QStringLiteral("Eldesiz Toplama"), zorlukText(z)});
            QVERIFY(viaOptions);
            QCOMPARE(*viaOptions, oyunSorulari(r2, k.op, k.uretici, z));
        }
    }
};

QTEST_GUILESS_MAIN(TestBilyarisGenerators)
#include "tst_bilyaris_generators.moc"
