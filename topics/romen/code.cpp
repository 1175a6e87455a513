#include "topics/romen/make.h"

#include "core/sheet/recipe.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace romen {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{Options{v.value(0)}, common};
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return largestItems(); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    return {settings.options.largest};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(8, QStringLiteral("TFormSorulikRomen"), fields(), &settingsOf, &make);
    return code;
}

} // namespace romen
