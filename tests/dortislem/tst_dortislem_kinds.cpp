// The kind table of the four operations window, and every kind run through
// the dispatch: its row-3 forms and the rule it reports.

#include "dortislem_testsupport.h"

using namespace dortislemtest;

namespace {

const QString Toplama = QStringLiteral("Toplama");
const QString Cikarma = QStringLiteral("Çıkarma");
const QString Carpma = QStringLiteral("Çarpma");
const QString Bolme = QStringLiteral("Bölme");

enum class Form { Standard, Missing, ThreeAddends };

QString opOf(const QString &islem)
{
    if (islem == Toplama)
        return QStringLiteral(" + ");
    if (islem == Cikarma)
        return QStringLiteral(" - ");
    if (islem == Carpma)
        return QStringLiteral(" x ");
    return QStringLiteral(" ÷ ");
}

Op arithmeticOf(const QString &islem)
{
    return islem == Toplama ? Op::Add : islem == Cikarma ? Op::Sub : Op::Mul;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestDortIslemKinds : public QObject
{
    Q_OBJECT
private slots:
    void kindLists();
    void kindRows_data();
    void kindRows();
    void rebuild_data();
    void rebuild();
    void rowForms_data();
    void rowForms();
};

void TestDortIslemKinds::kindLists()
{
    QCOMPARE(operations(), QStringList({ Toplama, Cikarma, Carpma, Bolme }));
    QCOMPARE(kinds().kinds().size(), size_t(23));
    QCOMPARE(kindsOf(Toplama),
             QStringList({ "Tek Basamaklı Sayılarla", "20'den Küçük Sayılarla", "Eldesiz Toplama", "Eldeli Toplama",
                           "İkiden fazla sayı ile", "Verilmeyenli Toplama" }));
    QCOMPARE(kindsOf(Cikarma),
             QStringList({ "Tek Basamaklı Sayılarla", "20'den Küçük Sayılar İle", "Onluk Bozmadan Çıkarma",
                           "Onluk Bozarak Çıkarma", "Bol Sıfırlı Çıkarma", "Verilmeyenli Çıkarma" }));
    QCOMPARE(kindsOf(Carpma),
             QStringList({ "Tek Basamaklı Sayılarla", "Çarpım Tablosu", "Rakama Özel Çarpım Tablosu", "Eldesiz çarpma",
                           "Tek basamaklı sayı ile eldeli", "Çok basamaklı sayılarla basit",
                           "Çok basamaklı sayılarla eldeli", "Kısa yoldan çarpma", "Verilmeyenli çarpma" }));
    QCOMPARE(kindsOf(Bolme),
             QStringList({ "Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)" }));
    // The pair decides: the shared text runs three different generators.
    const auto *t = operationKind(Toplama, "Tek Basamaklı Sayılarla");
    const auto *c = operationKind(Cikarma, "Tek Basamaklı Sayılarla");
    const auto *m = operationKind(Carpma, "Tek Basamaklı Sayılarla");
    QVERIFY(t && c && m);
    QVERIFY(t->generate != c->generate && c->generate != m->generate && t->generate != m->generate);
    QVERIFY(!operationKind(Toplama, "20'den Küçük Sayılar İle"));
    QVERIFY(!operationKind(Cikarma, "20'den Küçük Sayılarla"));
}

void TestDortIslemKinds::kindRows_data()
{
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("ozellik");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<QStringList>("first");  // caption, default, entries...
    QTest::addColumn<QStringList>("second"); // likewise; empty when none
    const QStringList both { "Alt alta işlem", "Yan yana işlem" };
    const QStringList rowOnly { "Yan yana işlem" };
    QTest::newRow("addition of single digits") << Toplama << "Tek Basamaklı Sayılarla" << both
                                               << QStringList { "En büyük sayı kaç olsun?", "9", "3", "4", "5", "6",
                                                                "7", "8", "9" }
                                               << QStringList { "İşlemlerde sıfır olsun mu?", "E", "E", "H" };
    QTest::newRow("multiplication of single digits")
        << Carpma << "Tek Basamaklı Sayılarla" << both
        << QStringList { "En büyük sayı kaç olsun?", "5", "2", "3", "4", "5", "6", "7", "8", "9" }
        << QStringList { "İşlemlerde sıfır olsun mu?", "H", "E", "H" };
    QTest::newRow("subtraction below 20 has no options")
        << Cikarma << "20'den Küçük Sayılar İle" << both << QStringList() << QStringList();
    QTest::newRow("three addends, row form only")
        << Toplama << "İkiden fazla sayı ile" << rowOnly
        << QStringList { "En fazla kaç basamaklı olsun?", "2", "1", "2", "3" } << QStringList();
    QTest::newRow("shortcut multiplication, row form only")
        << Carpma << "Kısa yoldan çarpma" << rowOnly << QStringList { "Kaç basamaklı olsun?", "2", "2", "3", "4" }
        << QStringList { "Sadece 10, 100 1000 ile mi?", "E", "E", "H" };
    QTest::newRow("borrowless subtraction")
        << Cikarma << "Onluk Bozmadan Çıkarma" << both
        << QStringList { "1. Sayının basamak sayısı:", "2", "2", "3", "4" }
        << QStringList { "2. Sayının basamak sayısı:", "1", "1", "2", "3", "4" };
    QTest::newRow("advanced division")
        << Bolme << "İleri seviye bölme (3-4-5. sınıf)" << both
        << QStringList { "Bölünen en fazla kaç basamaklı?", "3", "2", "3", "4", "5" }
        << QStringList { "Bölen en fazla kaç basamaklı?", "2", "1", "2", "3" };
}

void TestDortIslemKinds::kindRows()
{
    QFETCH(QString, islem);
    QFETCH(QString, ozellik);
    QFETCH(QStringList, layouts);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const OperationKind *tur = operationKind(islem, ozellik);
    QVERIFY(tur);
    QCOMPARE(layoutItems(*tur), layouts);
    const auto asList = [](const OptionList &s) {
        return s.var() ? QStringList { s.baslik, s.secili } + s.girdiler : QStringList();
    };
    QCOMPARE(asList(tur->secenek1), first);
    QCOMPARE(asList(tur->secenek2), second);
}

void TestDortIslemKinds::rebuild_data()
{
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("ozellik");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QStringList>("entries");
    const QString ileri = QStringLiteral("İleri seviye bölme (3-4-5. sınıf)");
    QTest::newRow("advanced division, dividend 2 digits") << Bolme << ileri << 2 << true << QStringList { "1" };
    QTest::newRow("advanced division, dividend 3 digits") << Bolme << ileri << 3 << true << QStringList { "1", "2" };
    QTest::newRow("advanced division, dividend 4 digits")
        << Bolme << ileri << 4 << true << QStringList { "1", "2", "3" };
    QTest::newRow("advanced division, dividend 5 digits")
        << Bolme << ileri << 5 << true << QStringList { "1", "2", "3" };
    QTest::newRow("addition without carry, 2 to N")
        << Toplama << "Eldesiz Toplama" << 3 << true << QStringList { "2", "3" };
    QTest::newRow("addition with carry, 1 to N")
        << Toplama << "Eldeli Toplama" << 4 << true << QStringList { "1", "2", "3", "4" };
    QTest::newRow("multi-digit multiplication, 2 to N")
        << Carpma << "Çok basamaklı sayılarla basit" << 2 << true << QStringList { "2" };
    QTest::newRow("single digits keep their list") << Toplama << "Tek Basamaklı Sayılarla" << 5 << false
                                                   << QStringList();
    QTest::newRow("multiplication without carry keeps its list")
        << Carpma << "Eldesiz çarpma" << 3 << false << QStringList();
}

void TestDortIslemKinds::rebuild()
{
    QFETCH(QString, islem);
    QFETCH(QString, ozellik);
    QFETCH(int, n);
    QFETCH(bool, rebuilt);
    QFETCH(QStringList, entries);
    const auto yeni = refilledOption2(*operationKind(islem, ozellik), n);
    QCOMPARE(yeni.has_value(), rebuilt);
    if (rebuilt)
        QCOMPARE(*yeni, entries);
}

void TestDortIslemKinds::rowForms_data()
{
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("ozellik");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("width"); // of the rule at the default options; 0: no rule
    QTest::addColumn<QString>("sign");
    const auto row = [](const QString &islem, const char *ozellik, Form form, int width, const char *sign) {
        QTest::addRow("%s / %s", qPrintable(islem), ozellik) << islem << QString::fromUtf8(ozellik) << form << width
                                                             << QString::fromUtf8(sign);
    };
    row(Toplama, "Tek Basamaklı Sayılarla", Form::Standard, 30, "+");
    row(Toplama, "20'den Küçük Sayılarla", Form::Standard, 40, "+");
    row(Toplama, "Eldesiz Toplama", Form::Standard, 42, "+");
    row(Toplama, "Eldeli Toplama", Form::Standard, 52, "+");
    row(Toplama, "İkiden fazla sayı ile", Form::ThreeAddends, 0, "");
    row(Toplama, "Verilmeyenli Toplama", Form::Missing, 42, "+");
    row(Cikarma, "Tek Basamaklı Sayılarla", Form::Standard, 30, "-");
    row(Cikarma, "20'den Küçük Sayılar İle", Form::Standard, 40, "-");
    row(Cikarma, "Onluk Bozmadan Çıkarma", Form::Standard, 42, "-");
    row(Cikarma, "Onluk Bozarak Çıkarma", Form::Standard, 42, "-");
    row(Cikarma, "Bol Sıfırlı Çıkarma", Form::Standard, 42, "-");
    row(Cikarma, "Verilmeyenli Çıkarma", Form::Missing, 42, "-");
    row(Carpma, "Tek Basamaklı Sayılarla", Form::Standard, 30, "x");
    row(Carpma, "Çarpım Tablosu", Form::Standard, 30, "x");
    row(Carpma, "Rakama Özel Çarpım Tablosu", Form::Standard, 30, "x");
    row(Carpma, "Eldesiz çarpma", Form::Standard, 42, "x");
    row(Carpma, "Tek basamaklı sayı ile eldeli", Form::Standard, 52, "x");
    row(Carpma, "Çok basamaklı sayılarla basit", Form::Standard, 52, "x");
    row(Carpma, "Çok basamaklı sayılarla eldeli", Form::Standard, 52, "x");
    row(Carpma, "Kısa yoldan çarpma", Form::Standard, 0, "");
    row(Carpma, "Verilmeyenli çarpma", Form::Missing, 52, "x");
    row(Bolme, "Temel bölme (2-3. sınıf)", Form::Standard, 0, "");
    row(Bolme, "İleri seviye bölme (3-4-5. sınıf)", Form::Standard, 0, "");
}

// Every kind at its default options, in each layout it offers: slot 0 stays
// empty, every slot 1..100 reads the exact operator and "=" form, and the
// rule is reported exactly by the kinds whose column form has one.
void TestDortIslemKinds::rowForms()
{
    QFETCH(QString, islem);
    QFETCH(QString, ozellik);
    QFETCH(Form, form);
    QFETCH(int, width);
    QFETCH(QString, sign);
    const OperationKind *tur = operationKind(islem, ozellik);
    QVERIFY(tur);
    const QString op = opOf(islem);
    static const QRegularExpression three(QStringLiteral("^[1-9][0-9]* \\+ [1-9][0-9]* \\+ (0|[1-9][0-9]*) =$"));
    for (const QString &duzen : layoutItems(*tur)) {
        const bool rowForm = duzen == YanYanaIslem;
        for (uint32_t seed : seeds()) {
            const Run r = run(islem, ozellik, tur->secenek1.secili, tur->secenek2.secili, seed, {}, duzen);
            QCOMPARE(r.result.cizgiVar, width != 0);
            if (width) {
                QCOMPARE(r.result.cizgiGenislik, width);
                QCOMPARE(r.result.cizgiIsaret, sign);
            }
            const QuestionTable &t = r.table;
            for (int row = 0; row < 4; ++row)
                QVERIFY(t(row, 0).isEmpty());
            for (int slot = 1; slot <= 100; ++slot) {
                const QString at = where(seed, slot, t);
                switch (form) {
                case Form::ThreeAddends:
                    QVERIFY2(three.match(t(3, slot)).hasMatch(), qPrintable(at));
                    QVERIFY2(t(0, slot).isEmpty() && t(1, slot).isEmpty() && t(2, slot).isEmpty(), qPrintable(at));
                    break;
                case Form::Standard:
                    QVERIFY2(num(t(0, slot)) != INT_MIN && num(t(1, slot)) != INT_MIN, qPrintable(at));
                    QVERIFY2(t(2, slot).isEmpty(), qPrintable(at));
                    QCOMPARE(t(3, slot), t(0, slot) + op + t(1, slot) + " =");
                    break;
                case Form::Missing: {
                    Terms terms;
                    const QString fault = readMissing(t, slot, arithmeticOf(islem), rowForm, terms);
                    QVERIFY2(fault.isEmpty(), qPrintable(at + " " + fault));
                    QCOMPARE(t(3, slot), t(0, slot) + op + t(1, slot) + " = " + t(2, slot));
                    break;
                }
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestDortIslemKinds)
#include "tst_dortislem_kinds.moc"
