/*
 * Holds the fraction window's list texts and the table that maps each complete choice of
 * operation, kind and relation to its sheet builder. The same Turkish strings are both what the
 * lists show and the keys the table looks up, so changing a text here changes both at once. The
 * item helpers feed the window's lists, while isComplete and generate look the three texts up in
 * the table.
 */
#include "topics/kesir/cascade.h"

namespace kesir {

namespace {

const QString kAddition = QStringLiteral("Toplama");
const QString kSubtraction = QStringLiteral("Çıkarma");
const QString kMultiplication = QStringLiteral("Çarpma");
const QString kDivision = QStringLiteral("Bölme");

const QString kProper = QStringLiteral("Basit Kesir");
const QString kMixedNumber = QStringLiteral("Tam Sayılı Kesir");

const QString kEqual = QStringLiteral("Paydaları Eşit");
const QString kDifferent = QStringLiteral("Paydaları Farklı");
const QString kMultiple = QStringLiteral("Paydaları Birbirinin Katı");

} // namespace

const KindTable<Options> &kinds()
{
    // Built once, on first use. The multiplication and division rows have only two keys, because
    // those operations never offer a denominator relation.
    static const KindTable<Options> table = {
        {{kAddition, kProper, kEqual}, sheetOf<generateAdditionProperEqual>},
        {{kAddition, kProper, kDifferent}, sheetOf<generateAdditionProperDifferent>},
        {{kAddition, kProper, kMultiple}, sheetOf<generateAdditionProperMultiple>},
        {{kAddition, kMixedNumber, kEqual}, sheetOf<generateAdditionMixedEqual>},
        {{kAddition, kMixedNumber, kDifferent}, sheetOf<generateAdditionMixedDifferent>},
        {{kAddition, kMixedNumber, kMultiple}, sheetOf<generateAdditionMixedMultiple>},
        {{kSubtraction, kProper, kEqual}, sheetOf<generateSubtractionProperEqual>},
        {{kSubtraction, kProper, kDifferent}, sheetOf<generateSubtractionProperDifferent>},
        {{kSubtraction, kProper, kMultiple}, sheetOf<generateSubtractionProperMultiple>},
        {{kSubtraction, kMixedNumber, kEqual}, sheetOf<generateSubtractionMixedEqual>},
        {{kSubtraction, kMixedNumber, kDifferent}, sheetOf<generateSubtractionMixedDifferent>},
        {{kSubtraction, kMixedNumber, kMultiple}, sheetOf<generateSubtractionMixedMultiple>},
        {{kMultiplication, kProper}, sheetOf<generateMultiplicationProper>},
        {{kMultiplication, kMixedNumber}, sheetOf<generateMultiplicationMixed>},
        {{kDivision, kProper}, sheetOf<generateDivisionProper>},
        {{kDivision, kMixedNumber}, sheetOf<generateDivisionMixed>},
    };
    return table;
}

QStringList kindTexts(const Options &options)
{
    return {options.operation, options.kindName, options.denominator};
}

QStringList operationItems()
{
    return kinds().items(0);
}

QStringList kindItems()
{
    // The same two kinds for every operation, unlike the relation list, which depends on the
    // operation.
    return {kProper, kMixedNumber};
}

bool needsDenominator(const QString &operation)
{
    return operation == kAddition || operation == kSubtraction;
}

QStringList denominatorItems(const QString &operation)
{
    // Only addition and subtraction offer a relation; other operations get an empty list, so the
    // third list has no items.
    if (needsDenominator(operation))
        return {kEqual, kDifferent, kMultiple};
    return {};
}

bool isComplete(const Options &options)
{
    // A choice is complete when the table finds a row for its three texts.
    return kinds().find(kindTexts(options)) != nullptr;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run(kindTexts(options), rng, options, dialogs);
}

} // namespace kesir
