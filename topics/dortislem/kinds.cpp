/*
 * Builds the table of every operation kind the four operations window offers and answers the
 * window's cascade queries from it. buildTable assembles one OperationKind per (operation, kind)
 * pair from small helpers, and kinds() builds that table once on first use and returns it from
 * then on. operations, kindsOf and operationKind read the table by text: first the operation
 * names, then the kinds under one operation, then one exact pair. layoutItems and refilledOption2
 * turn a found kind into the entries of the layout list and of the refilled second option list.
 */
#include "topics/dortislem/kinds.h"

#include "core/window.h"

namespace dortislem {

namespace {

// The entries come from numberItems(lower, upper), the same helper refilledOption2 uses for its
// ranges, and the default is stored as its decimal text. Nothing here checks that `selected` lies
// inside the range, so each call below keeps it between its own bounds (3, 9, 9 selects 9).
OptionList sayilar(const QString &title, int lower, int upper, int selected)
{
    return { title, numberItems(lower, upper), QString::number(selected) };
}

// Entries are always Yes then No ("E", "H"); `selected` should be one of the two, or the list
// would have no matching item to select.
OptionList yesNo(const QString &title, const QString &selected)
{
    return { title, { Yes, No }, selected };
}

// The braces follow OperationKind's layout: first the Kind base with its texts {operation, kind}
// and its generator, then layouts, option1, option2 and refill in declaration order. Reordering
// the struct's fields would silently reorder this initializer.
OperationKind makeKind(const QString &operation, const QString &kind, Layouts layouts, OptionList option1,
                  OptionList option2, Option2Refill refill, Generator generator)
{
    return { { { operation, kind }, generator }, layouts, std::move(option1), std::move(option2), refill };
}

// Each entry pairs the captions and defaults the window shows with the generator `generate` runs
// for that kind. Kinds whose refill is Nothing keep their second list exactly as given here,
// whatever is picked in the first.
std::vector<OperationKind> buildTable()
{
    const QString addition = QStringLiteral("Toplama");
    const QString subtraction = QStringLiteral("Çıkarma");
    const QString multiplication = QStringLiteral("Çarpma");
    const QString division = QStringLiteral("Bölme");

    const QString singleDigit = QStringLiteral("Tek Basamaklı Sayılarla");
    const QString largestNumber = QStringLiteral("En büyük sayı kaç olsun?");
    const QString zeroQuestion = QStringLiteral("İşlemlerde sıfır olsun mu?");
    const QString firstDigits = QStringLiteral("1. Sayının basamak sayısı:");
    const QString secondDigits = QStringLiteral("2. Sayının basamak sayısı:");
    const QString secondLargest = QStringLiteral("2. Sayının en büyük değeri:");

    const auto both = Layouts::ColumnAndRow;
    const auto rowForm = Layouts::RowOnly;
    // Its caption is empty, so var() is false and showOption leaves that label and list hidden for
    // the kind.
    const OptionList noOption;
    using Y = Option2Refill;

    // Entries are grouped operation by operation, and within a group this order is the order of
    // the kind list. Two kinds share the singleDigit caption, which stays unambiguous because the
    // operation text is part of each key.
    return {
        makeKind(addition, singleDigit, both, sayilar(largestNumber, 3, 9, 9), yesNo(zeroQuestion, Yes), Y::Nothing,
            singleDigitAddition),
        makeKind(addition, QStringLiteral("20'den Küçük Sayılarla"), both, noOption, noOption, Y::Nothing, additionBelowTwenty),
        makeKind(addition, QStringLiteral("Eldesiz Toplama"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 2, 4, 2), Y::TwoToN, noCarryAddition),
        makeKind(addition, QStringLiteral("Eldeli Toplama"), both, sayilar(firstDigits, 2, 4, 3),
            sayilar(secondDigits, 1, 4, 2), Y::OneToN, carryAddition),
        makeKind(addition, QStringLiteral("İkiden fazla sayı ile"), rowForm,
            sayilar(QStringLiteral("En fazla kaç basamaklı olsun?"), 1, 3, 2), noOption, Y::Nothing,
            additionOfMoreThanTwo),
        makeKind(addition, QStringLiteral("Verilmeyenli Toplama"), both, sayilar(firstDigits, 1, 4, 2),
            sayilar(secondDigits, 1, 4, 2), Y::OneToN, missingTermAddition),

        makeKind(subtraction, singleDigit, both, sayilar(largestNumber, 3, 9, 9), yesNo(zeroQuestion, Yes), Y::Nothing,
            singleDigitSubtraction),
        makeKind(subtraction, QStringLiteral("20'den Küçük Sayılar İle"), both, noOption, noOption, Y::Nothing, subtractionBelowTwenty),
        makeKind(subtraction, QStringLiteral("Onluk Bozmadan Çıkarma"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 1, 4, 1), Y::OneToN, subtractionWithoutRegrouping),
        makeKind(subtraction, QStringLiteral("Onluk Bozarak Çıkarma"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 1, 4, 2), Y::OneToN, subtractionWithRegrouping),
        makeKind(subtraction, QStringLiteral("Bol Sıfırlı Çıkarma"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 1, 4, 2), Y::OneToN, manyZerosSubtraction),
        makeKind(subtraction, QStringLiteral("Verilmeyenli Çıkarma"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 1, 4, 2), Y::OneToN, missingTermSubtraction),

        makeKind(multiplication, singleDigit, both, sayilar(largestNumber, 2, 9, 5), yesNo(zeroQuestion, No), Y::Nothing,
            singleDigitMultiplication),
        makeKind(multiplication, QStringLiteral("Çarpım Tablosu"), both,
            sayilar(QStringLiteral("En büyük çarpan kaç olsun?"), 2, 9, 5), yesNo(zeroQuestion, No), Y::Nothing,
            timesTable),
        makeKind(multiplication, QStringLiteral("Rakama Özel Çarpım Tablosu"), both,
            sayilar(QStringLiteral("Sadece hangi sayı olsun?"), 2, 9, 5), yesNo(zeroQuestion, No), Y::Nothing,
            timesTableOfOneDigit),
        makeKind(multiplication, QStringLiteral("Eldesiz çarpma"), both, sayilar(firstDigits, 2, 4, 2),
            sayilar(secondDigits, 1, 2, 1), Y::Nothing, noCarryMultiplication),
        makeKind(multiplication, QStringLiteral("Tek basamaklı sayı ile eldeli"), both, sayilar(firstDigits, 2, 4, 3),
            sayilar(secondLargest, 2, 9, 5), Y::Nothing, carryMultiplicationBySingleDigit),
        makeKind(multiplication, QStringLiteral("Çok basamaklı sayılarla basit"), both, sayilar(firstDigits, 2, 4, 3),
            sayilar(secondDigits, 2, 4, 2), Y::TwoToN, multiDigitSimpleMultiplication),
        makeKind(multiplication, QStringLiteral("Çok basamaklı sayılarla eldeli"), both, sayilar(firstDigits, 2, 4, 3),
            sayilar(secondDigits, 2, 4, 2), Y::TwoToN, multiDigitCarryMultiplication),
        makeKind(multiplication, QStringLiteral("Kısa yoldan çarpma"), rowForm,
            sayilar(QStringLiteral("Kaç basamaklı olsun?"), 2, 4, 2),
            yesNo(QStringLiteral("Sadece 10, 100 1000 ile mi?"), Yes), Y::Nothing, shortcutMultiplication),
        makeKind(multiplication, QStringLiteral("Verilmeyenli çarpma"), both, sayilar(firstDigits, 2, 4, 3),
            sayilar(secondLargest, 2, 9, 5), Y::Nothing, missingTermMultiplication),

        makeKind(division, QStringLiteral("Temel bölme (2-3. sınıf)"), both,
            sayilar(QStringLiteral("Bölen sayı en fazla kaç olsun?"), 2, 9, 5),
            sayilar(QStringLiteral("Bölüm en fazla kaç olsun?"), 2, 9, 5), Y::Nothing, basicDivision),
        makeKind(division, QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"), both,
            sayilar(QStringLiteral("Bölünen en fazla kaç basamaklı?"), 2, 5, 3),
            sayilar(QStringLiteral("Bölen en fazla kaç basamaklı?"), 1, 3, 2), Y::OneToMMinusOne, advancedDivision),
    };
}

} // namespace

// A function-local static is initialised once, on the first call, and that initialisation is
// thread-safe, so the table is built a single time and every later call returns the same
// reference.
const KindTable<Options, OperationSheet, OperationKind> &kinds()
{
    static const KindTable<Options, OperationSheet, OperationKind> table(buildTable());
    return table;
}

// Level 0 of each entry's texts holds the operation name.
QStringList operations()
{
    return kinds().items(0);
}

// Level 1 holds the kind, filtered to the entries whose level 0 equals `operation`.
QStringList kindsOf(const QString &operation)
{
    return kinds().items(1, { operation });
}

// Both texts must match exactly; the window's handlers return early when this gives null, for
// instance when the kind list has no current item.
const OperationKind *operationKind(const QString &operation, const QString &kind)
{
    return kinds().find({ operation, kind });
}

// Column form comes first, so setting the layout list to index 0 selects column form whenever the
// kind offers it.
QStringList layoutItems(const OperationKind &kind)
{
    if (kind.layouts == Layouts::RowOnly)
        return { RowFormItem };
    return { ColumnFormItem, RowFormItem };
}

// Example: with OneToMMinusOne, n = 5 and n = 4 both become M = 4 and give 1..3; n = 3 gives 1..2;
// n = 2 gives 1..1. With TwoToN, n = 3 gives 2..3. Nothing keeps the current entries by returning
// no list.
std::optional<QStringList> refilledOption2(const OperationKind &kind, int n)
{
    switch (kind.refill) {
    case Option2Refill::Nothing:
        return std::nullopt;
    case Option2Refill::TwoToN:
        return numberItems(2, n);
    case Option2Refill::OneToN:
        return numberItems(1, n);
    case Option2Refill::OneToMMinusOne:
        return numberItems(1, (n == 4 || n == 5 ? 4 : n) - 1);
    }
    // Reached only for a value outside the four enumerators; it leaves the second list unchanged.
    return std::nullopt;
}

} // namespace dortislem
