/*
 * Returns the fixed site name and the application title as string literals.
 */
#include "core/brand.h"

QString siteName()
{
    return QStringLiteral("sorulik.org");
}

QString applicationTitle()
{
    return QStringLiteral("Sorulik");
}
