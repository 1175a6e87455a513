#pragma once

#include "core/page.h"

#include <QString>

// Header ("Adı Soyadı:", "Sınıfı:", "Nu.:" and the ribbon) and footer (ribbon,
// teacher, date and site lines) in the three placements the sheets use.
enum class HeaderPlacement { A, B, C };

struct FooterNames
{
    QString teacher = QStringLiteral("QRLabel53");
    QString date = QStringLiteral("QRLabel54");
    QString site = QStringLiteral("QRLabel52");
    QString ribbon = QStringLiteral("QRImage2");
};

// Element names of the header; the placement's own names unless a template
// names them differently.
struct HeaderNames
{
    QString name, cls, number, ribbon;
};

void addHeader(PageTemplate &page, HeaderPlacement placement);
void addHeader(PageTemplate &page, HeaderPlacement placement, const HeaderNames &names);
void addFooter(PageTemplate &page, HeaderPlacement placement, const FooterNames &names = {});
FontSpec headerFont();
