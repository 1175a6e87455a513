#include "topics/dortislem/make.h"

#include "core/sheet/recipe.h"
#include "core/errors.h"
#include "topics/dortislem/kinds.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace dortislem {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    // The fields come in the order of the controls: operation, kind,
    // layout, spacing, first option, second option.
    return Settings{Options{v.value(0), v.value(1), v.value(4), v.value(5), v.value(2)}, v.value(3), common};
}

const OperationKind *kindOf(Earlier e)
{
    return operationKind(e.value(0), e.value(1));
}

QStringList layoutsOf(Earlier e)
{
    const OperationKind *kind = kindOf(e);
    return kind ? layoutItems(*kind) : QStringList();
}

// Both spacings once a kind is chosen: the row form takes "Büyük satır
// boşluğu" too while its layout was not chosen again.
QStringList spacings(Earlier e)
{
    return kindOf(e) ? QStringList{NormalLineSpacing, WideLineSpacing} : QStringList();
}

// A window just created, its layout chosen: the row form offers one spacing.
QStringList spacingsAfterLayout(Earlier e)
{
    if (!kindOf(e))
        return {};
    if (e.value(2).isEmpty() || e.value(2) == ColumnFormItem)
        return {NormalLineSpacing, WideLineSpacing};
    return {NormalLineSpacing};
}

QStringList option1Items(Earlier e)
{
    const OperationKind *kind = kindOf(e);
    return kind && kind->option1.var() ? kind->option1.entries : QStringList();
}

// The second option's items once the first is chosen, where a choice of the
// first refills them.
std::optional<QStringList> refilled(Earlier e)
{
    const OperationKind *kind = kindOf(e);
    if (!kind || e.value(4).isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const int n = e.value(4).toInt(&isNumber);
    return isNumber ? refilledOption2(*kind, n) : std::nullopt;
}

// A window just created, the first option chosen: its refilled items, or
// those the kind shows.
QStringList option2AfterReplay(Earlier e)
{
    const OperationKind *kind = kindOf(e);
    if (!kind || !kind->option2.var())
        return {};
    return refilled(e).value_or(kind->option2.entries);
}

// Every item the second option can show chosen: those a choice of the first
// gives, and, while the first shows the kind's own choice, the kind's items
// (the second option chosen before the first was chosen again).
QStringList option2Items(Earlier e)
{
    const OperationKind *kind = kindOf(e);
    if (!kind || !kind->option2.var())
        return {};
    const std::optional<QStringList> after = refilled(e);
    if (!after)
        return kind->option2.entries;
    if (e.value(4) != kind->option1.selected)
        return *after;
    QStringList items = kind->option2.entries;
    for (const QString &item : *after)
        if (!items.contains(item))
            items << item;
    return items;
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return operations(); }},
        {Field::Kind::List, QStringLiteral("ComboBox2"),
         [](Earlier e) { return e.value(0).isEmpty() ? QStringList() : kindsOf(e.value(0)); }},
        {Field::Kind::List, QStringLiteral("ComboBox6"), &layoutsOf},
        {Field::Kind::List, QStringLiteral("ComboBox7"), &spacings, &spacingsAfterLayout},
        {Field::Kind::List, QStringLiteral("ComboBox3"), &option1Items},
        {Field::Kind::List, QStringLiteral("ComboBox4"), &option2Items, &option2AfterReplay},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    const Options &o = settings.options;
    return {o.operation, o.kind, o.layout, settings.spacing, o.option1, o.option2};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(1, QStringLiteral("TFormSorulikAltAltaTamSayfa"), fields(), &settingsOf, &make);
    return code;
}

} // namespace dortislem
