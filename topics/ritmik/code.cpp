/*
 * Maps rhythmic-counting settings to and from the string values of the sheet code, and registers
 * the topic under code number 7. There are fourteen values in window order: ten "1"/"0" step flags
 * for steps 1..10, then Edit3, Edit4, ComboBox1 and ComboBox2. fields() declares them, codeValues
 * writes them and settingsOf reads them back by index, so all three must keep the same order.
 */
#include "topics/ritmik/make.h"

#include "core/sheet/recipe.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace ritmik {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    Options o;
    for (int k = 0; k < 10; ++k)
        o.steps[size_t(k)] = v.value(k) == QLatin1String("1");
    o.smallest = v.value(10);
    o.largest = v.value(11);
    o.direction = v.value(12);
    o.form = v.value(13);
    return Settings{o, common};
}

std::vector<Field> fields()
{
    std::vector<Field> f;
    for (int k = 1; k <= 10; ++k)
        f.push_back({Field::Kind::Check, QStringLiteral("CheckBox%1").arg(k)});
    f.push_back({Field::Kind::Text, QStringLiteral("Edit3"), {}, {}, 2});
    f.push_back({Field::Kind::Text, QStringLiteral("Edit4"), {}, {}, 4});
    // Neither list depends on earlier choices, so the Earlier argument is ignored.
    f.push_back({Field::Kind::List, QStringLiteral("ComboBox1"), [](Earlier) { return directionItems(); }});
    f.push_back({Field::Kind::List, QStringLiteral("ComboBox2"), [](Earlier) { return formItems(); }});
    return f;
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    const Options &o = settings.options;
    QStringList values;
    for (bool step : o.steps)
        values << (step ? QStringLiteral("1") : QStringLiteral("0"));
    values << o.smallest << o.largest << o.direction << o.form;
    return values;
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(7, QStringLiteral("TFormSorulikRitmik"), fields(), &settingsOf, &make);
    return code;
}

} // namespace ritmik
