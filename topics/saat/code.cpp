#include "topics/saat/make.h"

#include "core/sheet/recipe.h"

// The topic's settings as code fields: the window's settings controls in
// their order, each list's items a pure function of the choices before it.
namespace saat {

namespace {

using Field = sheetcode::Field;
using Earlier = const QStringList &;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

Settings settingsOf(const QStringList &v, const SheetCommon &common)
{
    Options o;
    o.onTheHour = v.value(0) == QLatin1String("1");
    o.halfHour = v.value(1) == QLatin1String("1");
    o.quarterHour = v.value(2) == QLatin1String("1");
    o.fiveMinutes = v.value(3) == QLatin1String("1");
    o.twentyFourHour = v.value(4) == QLatin1String("1");
    return Settings{o, common};
}

std::vector<Field> fields()
{
    std::vector<Field> f;
    for (int k = 1; k <= 5; ++k)
        f.push_back({Field::Kind::Check, QStringLiteral("CheckBox%1").arg(k)});
    return f;
}

} // namespace

QStringList codeValues(const Settings &settings)
{
    const Options &o = settings.options;
    return {flag(o.onTheHour), flag(o.halfHour), flag(o.quarterHour), flag(o.fiveMinutes), flag(o.twentyFourHour)};
}

const sheetcode::TopicCode &topicCode()
{
    static const sheetcode::TopicCode code =
        sheetcode::topicCode(9, QStringLiteral("TFormSorulikSaat"), fields(), &settingsOf, &make);
    return code;
}

} // namespace saat
