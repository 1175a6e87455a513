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
        // The window font. The fixed widths of the lists and buttons were
        // laid out for a narrow face: the condensed Liberation Sans keeps
        // every caption and list item whole, bold menu captions included.
        {"MS Sans Serif", {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")}},
        // The counting display's big digits: narrow, plain and clear from the
        // back of a classroom, so eight of them fit its 400-pixel panel.
        {"SimSun", {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans")}},
    };
    for (const auto &m : mappings)
        QFont::insertSubstitutions(QString::fromLatin1(m.family), m.substitutes);
}
