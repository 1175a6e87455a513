#pragma once

// Shared by the four operations page tests: the templates by name, the slot
// grid of the column form, and ink read back from a rendered page.

#include "core/fonts.h"
#include "core/platform.h"
#include "topics/dortislem/page.h"

#include <QtTest>

namespace dortislemtest {

using namespace dortislem;

inline const char *const kPages[] = {"QuickRep1", "QuickRep2", "QuickRepYanyana"};

inline PageTemplate build(const QString &name)
{
    if (name == QLatin1String("QuickRep2"))
        return buildQuickRep2();
    if (name == QLatin1String("QuickRepYanyana"))
        return buildQuickRepRowForm();
    return buildQuickRep1();
}

// Reference point of slot k of the column form, as laid out on the sheet.
inline QPoint columnOrigin(int k)
{
    const int row = (k - 1) / 5 + 1;
    const int col = (k - 1) % 5 + 1;
    // The first row 3 px lower than the original's 48, clear of the header ribbon.
    static const int tops[] = {51, 152, 248, 352, 448, 552, 648, 752, 848, 952};
    return QPoint(30 + 150 * (col - 1), tops[row - 1]);
}

// A table whose every used cell holds a text naming its field and slot.
inline QuestionTable labelledTable()
{
    QuestionTable t(4, 101);
    for (int f = 0; f < 4; ++f)
        for (int k = 1; k <= 100; ++k)
            t(f, k) = QStringLiteral("f%1s%2").arg(f).arg(k);
    return t;
}

inline bool isInk(QRgb c)
{
    return qGray(c) < 128;
}

// Dark pixels of the rendered page inside `box` (page coordinates).
inline int inkIn(const QImage &img, const PageTemplate &page, const QRect &box)
{
    const QRect r = box.translated(printableOffsetPixels(page));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(img.pixel(x, y));
    return n;
}

// Leftmost and rightmost dark columns inside `box`, or -1 when blank.
inline QPair<int, int> inkSpan(const QImage &img, const PageTemplate &page, const QRect &box)
{
    const QPoint off = printableOffsetPixels(page);
    const QRect r = box.translated(off);
    int lo = -1, hi = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (isInk(img.pixel(x, y))) {
                if (lo < 0)
                    lo = x - off.x();
                hi = x - off.x();
                break;
            }
    return {lo, hi};
}

} // namespace dortislemtest
