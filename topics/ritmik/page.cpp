#include "topics/ritmik/page.h"

#include "core/pagefurniture.h"
#include "topics/ritmik/generators.h"

namespace ritmik {

namespace {

constexpr int kColumnLefts[KutuSutunu] = {10, 80, 150, 220, 290, 360, 430, 500, 570, 640};

int rowTop(int satir)
{
    if (satir == 1)
        return 53;
    if (satir == 2)
        return 98;
    if (satir == SatirSayisi)
        return 1013;
    return 138 + 40 * (satir - 3);
}

} // namespace

QString kutu(int satir, int sutun)
{
    int n = 0;
    if (sutun == 1)
        n = satir;
    else if (sutun == 2)
        n = 25 + satir;
    else if (sutun == 3)
        n = satir <= 10 ? 89 + satir : 64 + satir;
    // The empty boxes take the remaining numbers column by column.
    else if (sutun == 4)
        n = satir < SatirSayisi ? 50 + satir : 100;
    else
        n = 100 + SatirSayisi * (sutun - 5) + satir;
    return QStringLiteral("QRRichText%1").arg(n);
}

PageTemplate makeRitmikPage()
{
    PageTemplate page(QStringLiteral("QuickRepSayilar"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C);
    const FontSpec font{QStringLiteral("Arial"), 19};
    for (int sutun = 1; sutun <= KutuSutunu; ++sutun)
        for (int satir = 1; satir <= SatirSayisi; ++satir)
            page.addRichText(kutu(satir, sutun), QRect(kColumnLefts[sutun - 1], rowTop(satir), 60, 20), font,
                             Qt::AlignCenter, FrameBottom | FrameLeft | FrameRight);
    addFooter(page, HeaderPlacement::C);
    return page;
}

void fillRitmikPage(PageTemplate &quickRepSayilar, const QuestionTable &table)
{
    for (int satir = 1; satir <= SatirSayisi; ++satir)
        for (int terim = 0; terim < 3; ++terim)
            quickRepSayilar.setText(kutu(satir, terim + 1), table(0, girdi(satir, terim)));
}

} // namespace ritmik
