#pragma once

#include <QRect>
#include <QString>

class PageTemplate;

// A sheet's code in its footer: "Kod: XXXX-XXXX-XXXX-XXX" at the right end of
// the footer ribbon's white band, whole and in black at a size read from
// paper (11 pixels, over 8 points), so a teacher types it into "Kodla
// Hazırla" to make the sheet again.
namespace footercode {

// The label's name on the page.
QString labelName();
// The white band inside the footer ribbon, in page pixels; an empty box when
// the page has no footer ribbon.
QRect band(const PageTemplate &page);
// Writes the code on the page; an empty code takes an earlier one away.
void write(PageTemplate &page, const QString &code);
// Hides or shows a written code (the preview's "Kodu sayfaya yazma").
void setHidden(PageTemplate &page, bool hidden);

} // namespace footercode
