#include "topics/ondalik/make.h"

#include "core/sheet/recipe.h"
#include "core/sheet/columnlayout.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace ondalik {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{Options{v.value(0)}, v.value(1), common};
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return operationItems(); }},
        {Field::Kind::List, QStringLiteral("ComboBox3"), [](Earlier) { return columnLayoutItems(); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    return {settings.options.operation, settings.column};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(5, QStringLiteral("TFormSorulikOndalik"), fields(), &settingsOf, &make);
    return code;
}

} // namespace ondalik
