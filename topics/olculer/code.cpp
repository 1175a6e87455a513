#include "topics/olculer/make.h"

#include "core/sheet/recipe.h"
#include "core/sheet/columnlayout.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace olculer {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{Options{v.value(0), v.value(1)}, v.value(2), common};
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return kinds().items(); }},
        {Field::Kind::List, QStringLiteral("ComboBox5"),
         [](Earlier e) { return e.value(0).isEmpty() ? QStringList() : kinds().items(1, {e.value(0)}); }},
        {Field::Kind::List, QStringLiteral("ComboBox2"), [](Earlier) { return columnLayoutItems(); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    return {settings.options.measure, settings.options.levelName, settings.column};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(6, QStringLiteral("TFormSorulikOlculer"), fields(), &settingsOf, &make);
    return code;
}

} // namespace olculer
