// The kind table of the four operations window, and every kind run through
// the dispatch: its row-3 forms and the rule it reports.

#include "dortislem_testsupport.h"

using namespace dortislemtest;

namespace {

// Checks the four-operations kind table and, for every kind, what the generator puts in row 3 of
// the question table. kindLists pins the operation list, the kinds under each operation, and that
// the same kind text under different operations resolves to different generators. kindRows and
// rebuild check each kind's layout choices, its two option lists, and how option 2 is refilled
// from a digit count. rowForms runs every kind at its default options through run(), once per
// layout and seed, and compares the rule flags and row-3 text against the Form and width from
// rowForms_data. Lookups go by exact Turkish text, so these strings must match the table exactly.
const QString Addition = QStringLiteral("Toplama");
const QString Subtraction = QStringLiteral("Çıkarma");
const QString Multiplication = QStringLiteral("Çarpma");
const QString Division = QStringLiteral("Bölme");

// The shape row 3 takes for a kind. Standard is "a op b =" with numbers in rows 0 and 1 and row 2
// empty. Missing appends row 2 after " = ". ThreeAddends puts "a + b + c =" in row 3 alone.
enum class Form { Standard, Missing, ThreeAddends };

// Maps an operation name to the operator text placed between the two numbers in row 3; any name
// other than the first three, Division included, gets " ÷ ".
QString opOf(const QString &operation)
{
    if (operation == Addition)
        return QStringLiteral(" + ");
    if (operation == Subtraction)
        return QStringLiteral(" - ");
    if (operation == Multiplication)
        return QStringLiteral(" x ");
    return QStringLiteral(" ÷ ");
}

// The chained conditions send every name other than Addition and Subtraction to Op::Mul; only
// Missing rows call this, and none of them is a division kind.
Op arithmeticOf(const QString &operation)
{
    return operation == Addition ? Op::Add : operation == Subtraction ? Op::Sub : Op::Mul;
}

} // namespace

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
    QCOMPARE(operations(), QStringList({ Addition, Subtraction, Multiplication, Division }));
    // 23 is the sum of the four lists below: 6 + 6 + 9 + 2.
    QCOMPARE(kinds().kinds().size(), size_t(23));
    QCOMPARE(kindsOf(Addition),
             QStringList({ "Tek Basamaklı Sayılarla", "20'den Küçük Sayılarla", "Eldesiz Toplama", "Eldeli Toplama",
                           "İkiden fazla sayı ile", "Verilmeyenli Toplama" }));
    QCOMPARE(kindsOf(Subtraction),
             QStringList({ "Tek Basamaklı Sayılarla", "20'den Küçük Sayılar İle", "Onluk Bozmadan Çıkarma",
                           "Onluk Bozarak Çıkarma", "Bol Sıfırlı Çıkarma", "Verilmeyenli Çıkarma" }));
    QCOMPARE(kindsOf(Multiplication),
             QStringList({ "Tek Basamaklı Sayılarla", "Çarpım Tablosu", "Rakama Özel Çarpım Tablosu", "Eldesiz çarpma",
                           "Tek basamaklı sayı ile eldeli", "Çok basamaklı sayılarla basit",
                           "Çok basamaklı sayılarla eldeli", "Kısa yoldan çarpma", "Verilmeyenli çarpma" }));
    QCOMPARE(kindsOf(Division),
             QStringList({ "Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)" }));
    // The pair decides: the shared text runs three different generators.
    const auto *t = operationKind(Addition, "Tek Basamaklı Sayılarla");
    const auto *c = operationKind(Subtraction, "Tek Basamaklı Sayılarla");
    const auto *m = operationKind(Multiplication, "Tek Basamaklı Sayılarla");
    QVERIFY(t && c && m);
    // Comparing all three pairs proves the generators are pairwise distinct, so a lookup by kind
    // text alone would run the wrong generator for two of the three operations.
    QVERIFY(t->generate != c->generate && c->generate != m->generate && t->generate != m->generate);
    // The below-20 kinds differ by one word between addition and subtraction; each wording must
    // resolve only under its own operation, so the crossed pairs must give a null pointer.
    QVERIFY(!operationKind(Addition, "20'den Küçük Sayılar İle"));
    QVERIFY(!operationKind(Subtraction, "20'den Küçük Sayılarla"));
}

void TestDortIslemKinds::kindRows_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<QStringList>("first");  // caption, default, entries...
    QTest::addColumn<QStringList>("second"); // likewise; empty when none
    const QStringList both { "Alt alta işlem", "Yan yana işlem" };
    const QStringList rowOnly { "Yan yana işlem" };
    // Each option list is written as caption, then default, then entries, so the default is
    // checked apart from the entries; here the default 9 is the last entry, and for multiplication
    // 5 sits mid-list.
    QTest::newRow("addition of single digits") << Addition << "Tek Basamaklı Sayılarla" << both
                                               << QStringList { "En büyük sayı kaç olsun?", "9", "3", "4", "5", "6",
                                                                "7", "8", "9" }
                                               << QStringList { "İşlemlerde sıfır olsun mu?", "E", "E", "H" };
    QTest::newRow("multiplication of single digits")
        << Multiplication << "Tek Basamaklı Sayılarla" << both
        << QStringList { "En büyük sayı kaç olsun?", "5", "2", "3", "4", "5", "6", "7", "8", "9" }
        << QStringList { "İşlemlerde sıfır olsun mu?", "H", "E", "H" };
    // A kind without options gives an empty list for both, because asList returns an empty list
    // whenever var() is false.
    QTest::newRow("subtraction below 20 has no options")
        << Subtraction << "20'den Küçük Sayılar İle" << both << QStringList() << QStringList();
    // These two kinds offer only the row layout, so rowForms runs them in that layout alone.
    QTest::newRow("three addends, row form only")
        << Addition << "İkiden fazla sayı ile" << rowOnly
        << QStringList { "En fazla kaç basamaklı olsun?", "2", "1", "2", "3" } << QStringList();
    QTest::newRow("shortcut multiplication, row form only")
        << Multiplication << "Kısa yoldan çarpma" << rowOnly << QStringList { "Kaç basamaklı olsun?", "2", "2", "3", "4" }
        << QStringList { "Sadece 10, 100 1000 ile mi?", "E", "E", "H" };
    QTest::newRow("borrowless subtraction")
        << Subtraction << "Onluk Bozmadan Çıkarma" << both
        << QStringList { "1. Sayının basamak sayısı:", "2", "2", "3", "4" }
        << QStringList { "2. Sayının basamak sayısı:", "1", "1", "2", "3", "4" };
    QTest::newRow("advanced division")
        << Division << "İleri seviye bölme (3-4-5. sınıf)" << both
        << QStringList { "Bölünen en fazla kaç basamaklı?", "3", "2", "3", "4", "5" }
        << QStringList { "Bölen en fazla kaç basamaklı?", "2", "1", "2", "3" };
}

void TestDortIslemKinds::kindRows()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QStringList, layouts);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const OperationKind *found = operationKind(operation, kind);
    QVERIFY(found);
    QCOMPARE(layoutItems(*found), layouts);
    const auto asList = [](const OptionList &s) {
        // Puts title and selected ahead of entries, so one comparison covers caption, default and
        // choices; when var() is false the list is empty whatever the fields hold.
        return s.var() ? QStringList { s.title, s.selected } + s.entries : QStringList();
    };
    QCOMPARE(asList(found->option1), first);
    QCOMPARE(asList(found->option2), second);
}

void TestDortIslemKinds::rebuild_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QStringList>("entries");
    // Advanced division gives 1 to n-1 divisor digits, capped at 3: 2 gives {1}, 4 gives 1 to 3,
    // and 5 also gives only 1 to 3.
    const QString forward = QStringLiteral("İleri seviye bölme (3-4-5. sınıf)");
    QTest::newRow("advanced division, dividend 2 digits") << Division << forward << 2 << true << QStringList { "1" };
    QTest::newRow("advanced division, dividend 3 digits") << Division << forward << 3 << true << QStringList { "1", "2" };
    QTest::newRow("advanced division, dividend 4 digits")
        << Division << forward << 4 << true << QStringList { "1", "2", "3" };
    QTest::newRow("advanced division, dividend 5 digits")
        << Division << forward << 5 << true << QStringList { "1", "2", "3" };
    // These kinds run up to n itself, but the lower bound depends on the kind: without carry, 3
    // gives 2 and 3; with carry, 4 gives 1 to 4.
    QTest::newRow("addition without carry, 2 to N")
        << Addition << "Eldesiz Toplama" << 3 << true << QStringList { "2", "3" };
    QTest::newRow("addition with carry, 1 to N")
        << Addition << "Eldeli Toplama" << 4 << true << QStringList { "1", "2", "3", "4" };
    QTest::newRow("multi-digit multiplication, 2 to N")
        << Multiplication << "Çok basamaklı sayılarla basit" << 2 << true << QStringList { "2" };
    // Kinds whose option 2 does not depend on the digit count give an empty optional, so rebuild
    // compares only has_value for them.
    QTest::newRow("single digits keep their list") << Addition << "Tek Basamaklı Sayılarla" << 5 << false
                                                   << QStringList();
    QTest::newRow("multiplication without carry keeps its list")
        << Multiplication << "Eldesiz çarpma" << 3 << false << QStringList();
}

void TestDortIslemKinds::rebuild()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(bool, rebuilt);
    QFETCH(QStringList, entries);
    // refilledOption2 returns an optional list, engaged with the new entries for a rebuilt kind
    // and empty otherwise; the entries are compared only when a rebuild is expected.
    const auto fresh = refilledOption2(*operationKind(operation, kind), n);
    QCOMPARE(fresh.has_value(), rebuilt);
    if (rebuilt)
        QCOMPARE(*fresh, entries);
}

void TestDortIslemKinds::rowForms_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("width"); // of the rule at the default options; 0: no rule
    QTest::addColumn<QString>("sign");
    // addRow builds the row name from operation and kind, which keeps names unique although "Tek
    // Basamaklı Sayılarla" appears under three operations.
    const auto row = [](const QString &operation, const char *kind, Form form, int width, const char *sign) {
        QTest::addRow("%s / %s", qPrintable(operation), kind) << operation << QString::fromUtf8(kind) << form << width
                                                             << QString::fromUtf8(sign);
    };
    row(Addition, "Tek Basamaklı Sayılarla", Form::Standard, 30, "+");
    row(Addition, "20'den Küçük Sayılarla", Form::Standard, 40, "+");
    row(Addition, "Eldesiz Toplama", Form::Standard, 42, "+");
    row(Addition, "Eldeli Toplama", Form::Standard, 52, "+");
    // Width 0 means no rule is reported, so the sign is left empty and never compared; this holds
    // for three addends, shortcut multiplication and both division kinds.
    row(Addition, "İkiden fazla sayı ile", Form::ThreeAddends, 0, "");
    row(Addition, "Verilmeyenli Toplama", Form::Missing, 42, "+");
    row(Subtraction, "Tek Basamaklı Sayılarla", Form::Standard, 30, "-");
    row(Subtraction, "20'den Küçük Sayılar İle", Form::Standard, 40, "-");
    row(Subtraction, "Onluk Bozmadan Çıkarma", Form::Standard, 42, "-");
    row(Subtraction, "Onluk Bozarak Çıkarma", Form::Standard, 42, "-");
    row(Subtraction, "Bol Sıfırlı Çıkarma", Form::Standard, 42, "-");
    row(Subtraction, "Verilmeyenli Çıkarma", Form::Missing, 42, "-");
    row(Multiplication, "Tek Basamaklı Sayılarla", Form::Standard, 30, "x");
    row(Multiplication, "Çarpım Tablosu", Form::Standard, 30, "x");
    row(Multiplication, "Rakama Özel Çarpım Tablosu", Form::Standard, 30, "x");
    row(Multiplication, "Eldesiz çarpma", Form::Standard, 42, "x");
    row(Multiplication, "Tek basamaklı sayı ile eldeli", Form::Standard, 52, "x");
    row(Multiplication, "Çok basamaklı sayılarla basit", Form::Standard, 52, "x");
    row(Multiplication, "Çok basamaklı sayılarla eldeli", Form::Standard, 52, "x");
    row(Multiplication, "Kısa yoldan çarpma", Form::Standard, 0, "");
    row(Multiplication, "Verilmeyenli çarpma", Form::Missing, 52, "x");
    row(Division, "Temel bölme (2-3. sınıf)", Form::Standard, 0, "");
    row(Division, "İleri seviye bölme (3-4-5. sınıf)", Form::Standard, 0, "");
}

// Every kind at its default options, in each layout it offers: slot 0 stays
// empty, every slot 1..100 reads the exact operator and "=" form, and the
// rule is reported exactly by the kinds whose column form has one.
void TestDortIslemKinds::rowForms()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(Form, form);
    QFETCH(int, width);
    QFETCH(QString, sign);
    const OperationKind *found = operationKind(operation, kind);
    QVERIFY(found);
    const QString op = opOf(operation);
    // For three addends, the first two numbers have no leading zero and are never zero, while the
    // third may be a lone 0; the pattern is static, so it is compiled once across all data rows.
    static const QRegularExpression three(QStringLiteral("^[1-9][0-9]* \\+ [1-9][0-9]* \\+ (0|[1-9][0-9]*) =$"));
    for (const QString &layout : layoutItems(*found)) {
        // readMissing needs to know whether the row layout is in use, so the flag is recomputed
        // for each layout.
        const bool rowForm = layout == RowFormItem;
        for (uint32_t seed : seeds()) {
            // Both options are the kind's own defaults; the rule widths in the data table hold for
            // those defaults only.
            const Run r = run(operation, kind, found->option1.selected, found->option2.selected, seed, {}, layout);
            QCOMPARE(r.result.hasRule, width != 0);
            if (width) {
                QCOMPARE(r.result.ruleWidth, width);
                QCOMPARE(r.result.ruleSign, sign);
            }
            const QuestionTable &t = r.table;
            // Slot 0 is unused in all four rows; questions occupy slots 1 to 100.
            for (int row = 0; row < 4; ++row)
                QVERIFY(t(row, 0).isEmpty());
            for (int slot = 1; slot <= 100; ++slot) {
                // where() builds the message naming the seed and slot, attached to each failing
                // check below.
                const QString at = where(seed, slot, t);
                switch (form) {
                case Form::ThreeAddends:
                    QVERIFY2(three.match(t(3, slot)).hasMatch(), qPrintable(at));
                    QVERIFY2(t(0, slot).isEmpty() && t(1, slot).isEmpty() && t(2, slot).isEmpty(), qPrintable(at));
                    break;
                case Form::Standard:
                    // num must not give INT_MIN for rows 0 and 1, which is how both are required
                    // to hold numbers; row 3 must then be exactly those two texts joined by the
                    // operator and " =".
                    QVERIFY2(num(t(0, slot)) != INT_MIN && num(t(1, slot)) != INT_MIN, qPrintable(at));
                    QVERIFY2(t(2, slot).isEmpty(), qPrintable(at));
                    QCOMPARE(t(3, slot), t(0, slot) + op + t(1, slot) + " =");
                    break;
                case Form::Missing: {
                    Terms terms;
                    // readMissing returns a non-empty text for any fault it finds in the slot and
                    // fills terms; row 3 must also carry row 2 after " = ".
                    const QString fault = readMissing(t, slot, arithmeticOf(operation), rowForm, terms);
                    QVERIFY2(fault.isEmpty(), qPrintable(at + " " + fault));
                    QCOMPARE(t(3, slot), t(0, slot) + op + t(1, slot) + " = " + t(2, slot));
                    break;
                }
                }
            }
        }
    }
}

// Nothing here needs GUI objects, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestDortIslemKinds)
#include "tst_dortislem_kinds.moc"
