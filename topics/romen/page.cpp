#include "topics/romen/page.h"

#include "core/pagefurniture.h"
#include "topics/romen/generators.h"

namespace romen {

namespace {

constexpr int kRows = 25;
constexpr int kColumnLefts[] = {12, 191, 372, 552};

struct Separator
{
    const char *name;
    int left, width;
};
constexpr Separator kSeparators[] = {{"QRShape1", 176, 9}, {"QRShape2", 357, 9}, {"QRShape3", 536, 10}};

int rowTop(int satir, int sutun)
{
    if (satir < kRows)
        return 58 + 40 * (satir - 1);
    return sutun <= 2 ? 1010 : 1013;
}

QString cell(int slot)
{
    return QStringLiteral("QRRichText%1").arg(slot);
}

} // namespace

int slotAt(int satir, int sutun)
{
    switch (sutun) {
    case 1:
        return satir;
    case 2:
        return 25 + satir;
    case 3:
        if (satir == kRows)
            return 89;
        return satir <= 10 ? 89 + satir : 64 + satir;
    default:
        if (satir == kRows)
            return 100;
        if (satir == 15)
            return 51;
        return satir < 15 ? 75 - satir : 76 - satir;
    }
}

PageTemplate makeRomenPage()
{
    PageTemplate page(QStringLiteral("QuickRepSayilar"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C);
    QRect boxes[SlotSayisi];
    for (int sutun = 1; sutun <= 4; ++sutun)
        for (int satir = 1; satir <= kRows; ++satir)
            boxes[slotAt(satir, sutun)] = QRect(kColumnLefts[sutun - 1], rowTop(satir, sutun), 160, 20);
    const FontSpec font{QStringLiteral("Times New Roman"), 19};
    for (int k = 1; k <= SoruSayisi; ++k)
        page.addRichText(cell(k), boxes[k], font, Qt::AlignLeft);
    for (const Separator &s : kSeparators)
        page.addLine(QString::fromLatin1(s.name), QRect(s.left, 58, s.width, 982), true);
    addFooter(page, HeaderPlacement::C);
    return page;
}

void fillRomenPage(PageTemplate &quickRepSayilar, const QuestionTable &table)
{
    for (int k = 1; k <= SoruSayisi; ++k)
        quickRepSayilar.setText(cell(k), table(0, k));
}

} // namespace romen
