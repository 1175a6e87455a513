#include "core/fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    struct Mapping
    {
        const char *family;
        QStringList substitutes;
    };
    const Mapping mappings[] = {
        {"Arial", {QStringLiteral("Liberation Sans")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif")}},
        {"Comic Sans MS", {QStringLiteral("Andika"), QStringLiteral("DejaVu Sans")}},
        {"Verdana", {QStringLiteral("DejaVu Sans")}},
        // Tahoma is about as narrow as Arial; DejaVu Sans would wrap the
        // pre-wrapped release notes a second time.
        {"Tahoma", {QStringLiteral("Liberation Sans")}},
        // The window font: Arial metrics keep the bold captions of the
        // 110-pixel menu buttons whole.
        {"MS Sans Serif", {QStringLiteral("Liberation Sans")}},
        // The counting display's big digits: narrow, plain and clear from the
        // back of a classroom, so eight of them fit its 400-pixel panel.
        {"SimSun", {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans")}},
    };
    for (const auto &m : mappings)
        QFont::insertSubstitutions(QString::fromLatin1(m.family), m.substitutes);
}
