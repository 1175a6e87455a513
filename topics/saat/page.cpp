/*
 * Lays out the clock page from the kClocks table: one picture and one framed time box per clock,
 * with two vertical lines between the columns. It then copies the twelve times into the boxes. The
 * answer key later finds each picture by its name, QRImage(k + 2), to place the hands.
 */
#include "topics/saat/page.h"

#include "core/pagefurniture.h"
#include "topics/saat/generators.h"

namespace saat {

namespace {

// timeHeight stays 20 unless a clock sets it; clock 6 uses 22.
struct Clock
{
    QRect picture;
    QPoint timeBox;
    int timeHeight = 20;
};

// Clock k is QRImage(k + 2) with time box QRRichText(k).
const Clock kClocks[ClockCount] = {
    {{32, 53, 188, 212}, {40, 271}},        {{272, 53, 188, 212}, {292, 271}},  {{520, 53, 188, 212}, {532, 271}},
    {{32, 297, 188, 210}, {40, 513}},       {{272, 297, 188, 210}, {292, 513}}, {{520, 297, 188, 210}, {532, 513}, 22},
    {{32, 539, 188, 213}, {40, 758}},       {{279, 539, 188, 213}, {292, 758}}, {{520, 539, 188, 213}, {532, 758}},
    {{26, 784, 188, 213}, {40, 1003}},      {{279, 784, 188, 213}, {292, 1003}}, {{520, 784, 188, 213}, {532, 1003}},
};

QString timeBox(int k)
{
    return QStringLiteral("QRRichText%1").arg(k);
}

} // namespace

PageTemplate makeSaatPage()
{
    PageTemplate page(QStringLiteral("QuickRepSayilar"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C);
    // The picture is drawn from the box's corner and cut off at its edges; the
    // clock drawing ends within the smallest box, 188 x 210.
    for (int k = 1; k <= ClockCount; ++k)
        page.addImage(QStringLiteral("QRImage%1").arg(k + 2), kClocks[k - 1].picture, QStringLiteral(":/assets/saat.jpg"),
                      false);
    const FontSpec font{QStringLiteral("Arial"), 19};
    for (int k = 1; k <= ClockCount; ++k) {
        const Clock &c = kClocks[k - 1];
        // Each box is 160 wide at its clock's given corner, with its text centred and a frame on
        // all four sides.
        page.addRichText(timeBox(k), QRect(c.timeBox, QSize(160, c.timeHeight)), font, Qt::AlignCenter,
                         FrameTop | FrameBottom | FrameLeft | FrameRight);
    }
    // The two lines, at x 226 and x 490, separate the three columns and run 982 high from the top
    // of the first row of pictures.
    page.addLine(QStringLiteral("QRShape1"), QRect(226, 53, 9, 982), true);
    page.addLine(QStringLiteral("QRShape2"), QRect(490, 53, 9, 982), true);
    addFooter(page, HeaderPlacement::C);
    return page;
}

void fillSaatPage(PageTemplate &quickRepSayilar, const QuestionTable &table)
{
    for (int k = 1; k <= ClockCount; ++k)
        quickRepSayilar.setText(timeBox(k), table(0, k));
}

} // namespace saat
