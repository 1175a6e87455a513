#include "topics/kesiralistirma/make.h"

#include "core/sheet/recipe.h"
#include "core/sheet/columnlayout.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace kesiralistirma {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{Options{v.value(0), v.value(1)}, v.value(2), common};
}

// The fraction types once an exercise is chosen: none for the conversions.
QStringList typeItems(Earlier e)
{
    if (e.value(0).isEmpty())
        return {};
    const ExerciseKind *kind = kinds().find({e.value(0)});
    return !kind || kind->has(UsesFractionType) ? fractionTypeItems() : QStringList();
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return operationItems(); }},
        {Field::Kind::List, QStringLiteral("ComboBox2"), &typeItems},
        {Field::Kind::List, QStringLiteral("ComboBox3"), [](Earlier) { return columnLayoutItems(); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    return {settings.options.operation, settings.options.fractionType, settings.column};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(4, QStringLiteral("TFormSorulikKesirAlistirma"), fields(), &settingsOf, &make);
    return code;
}

} // namespace kesiralistirma
