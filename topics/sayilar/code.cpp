#include "topics/sayilar/make.h"

#include "core/sheet/recipe.h"
#include "core/sheet/columnlayout.h"
#include "core/window.h"
#include "topics/sayilar/generators.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace sayilar {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    return Settings{v.value(0), v.value(1), v.value(2), common};
}

std::vector<Field> fields()
{
    return {
        {Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return kinds().items(); }},
        {Field::Kind::List, QStringLiteral("ComboBox3"), [](Earlier) { return numberItems(1, 9); }},
        {Field::Kind::List, QStringLiteral("ComboBox2"), [](Earlier) { return columnLayoutItems(); }},
    };
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    return {settings.operation, settings.digitCount, settings.column};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(2, QStringLiteral("TFormSorulikSayilar"), fields(), &settingsOf, &make);
    return code;
}

} // namespace sayilar
