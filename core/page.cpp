/*
 * Holds a worksheet as a vector of positioned elements plus a name index, and converts A4
 * millimetre margins to 96-dpi pixels. Each builder fills a PageElement for its kind and hands it
 * to add, which appends it and records the position of the first element under each name. find and
 * element look names up through that index; element throws std::logic_error naming the page and
 * element when none exists. References returned by add or element point into the vector, so a
 * later add can invalidate them.
 */
#include "core/page.h"

#include <QPageSize>
#include <QtMath>

#include <stdexcept>

namespace {

// 25.4 millimetres per inch over 96 pixels per inch: one pixel is about 0.2646 mm.
constexpr double kMmPerPx = 25.4 / 96.0;

} // namespace

PageTemplate::PageTemplate(QString name, MarginSet margins)
    : m_name(std::move(name))
    , m_margins(margins)
{
}

QMarginsF PageTemplate::marginsMm() const
{
    // left, top, right, bottom
    if (m_margins == MarginSet::Narrow)
        return QMarginsF(2.0, 5.0, 5.0, 5.0);
    return QMarginsF(10.0, 5.0, 10.0, 5.0);
}

int PageTemplate::printableWidth() const
{
    const QMarginsF m = marginsMm();
    // A4 is 210 mm wide: Standard margins leave 190 mm, floored to 718 pixels; Narrow ones leave
    // 203 mm, 767 pixels.
    return qFloor((QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - m.left() - m.right()) / kMmPerPx);
}

PageElement &PageTemplate::add(PageElement e)
{
    // A duplicate name is still appended, but lookups keep finding the first element of that name.
    if (!m_index.contains(e.name))
        m_index.insert(e.name, int(m_elements.size()));
    m_elements.push_back(std::move(e));
    return m_elements.back();
}

PageElement &PageTemplate::addLabel(const QString &name, int left, int top, const QString &caption,
                                    const FontSpec &font, Qt::Alignment align)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Label;
    // A label starts with zero width (autoSize fills it in) and 1.55 times the font size high: 13
    // pixels gives 20.
    e.box = QRect(left, top, 0, qRound(font.pixelSize * 1.55));
    e.text = caption;
    e.font = font;
    e.align = align;
    e.autoSize = true;
    return add(std::move(e));
}

PageElement &PageTemplate::addRichText(const QString &name, const QRect &box, const FontSpec &font,
                                       Qt::Alignment align, Frames frame)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::RichText;
    e.box = box;
    e.font = font;
    e.align = align;
    e.frame = frame;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement &PageTemplate::addLine(const QString &name, const QRect &box, bool vertical, int penWidth)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Line;
    e.box = box;
    e.vertical = vertical;
    e.penWidth = penWidth;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement &PageTemplate::addSegment(const QString &name, const QLineF &segment, int penWidth, const QColor &color)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Line;
    e.segment = segment;
    // The box is the segment's bounding rectangle, normalized so endpoints in either order give a
    // positive size.
    e.box = QRectF(segment.p1(), segment.p2()).normalized().toAlignedRect();
    e.penWidth = penWidth;
    e.color = color;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement &PageTemplate::addImage(const QString &name, const QRect &box, const QString &imagePath, bool center)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Image;
    e.box = box;
    e.imagePath = imagePath;
    e.center = center;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement *PageTemplate::find(const QString &name)
{
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_elements[size_t(*it)];
}

const PageElement *PageTemplate::find(const QString &name) const
{
    // Both const lookups reuse the non-const ones and change nothing.
    return const_cast<PageTemplate *>(this)->find(name);
}

PageElement &PageTemplate::element(const QString &name)
{
    if (auto *e = find(name))
        return *e;
    throw std::logic_error("page " + m_name.toStdString() + " has no element " + name.toStdString());
}

const PageElement &PageTemplate::element(const QString &name) const
{
    return const_cast<PageTemplate *>(this)->element(name);
}

QSize pagePixels()
{
    return QPageSize(QPageSize::A4).sizePixels(96);
}

QPoint printableOffsetPixels(const PageTemplate &page)
{
    const QMarginsF m = page.marginsMm();
    // Standard margins give an offset of 38 by 19 pixels (10 mm and 5 mm, rounded).
    return QPoint(qRound(m.left() / kMmPerPx), qRound(m.top() / kMmPerPx));
}
