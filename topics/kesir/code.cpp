#include "topics/kesir/make.h"

#include "core/sheet/recipe.h"
#include "topics/kesir/cascade.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace kesir {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{Options{v.value(0), v.value(1), v.value(2)}, common};
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return operationItems(); }},
        {Field::Kind::List, QStringLiteral("ComboBox2"),
         [](Earlier e) { return e.value(0).isEmpty() ? QStringList() : kindItems(); }},
        {Field::Kind::List, QStringLiteral("ComboBox3"),
         [](Earlier e) { return e.value(1).isEmpty() ? QStringList() : denominatorItems(e.value(0)); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    const Options &o = settings.options;
    return {o.operation, o.kindName, o.denominator};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(3, QStringLiteral("TFormSorulikKesir"), fields(), &settingsOf, &make);
    return code;
}

} // namespace kesir
