#pragma once

#include "core/textfit.h"

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QMarginsF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

enum class ElementKind { Label, RichText, Line, Image };

// Sides of a rich-text cell drawn as 1-pixel black lines.
enum Frame : unsigned { FrameNone = 0, FrameTop = 1, FrameBottom = 2, FrameLeft = 4, FrameRight = 8 };
Q_DECLARE_FLAGS(Frames, Frame)
Q_DECLARE_OPERATORS_FOR_FLAGS(Frames)

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One positioned element of a page, in 96-dpi pixels from the top-left corner
// of the printable area.
struct PageElement
{
    QString name;
    ElementKind kind = ElementKind::Label;
    QRect box;
    bool visible = true;
    QString text;
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft;
    Frames frame = FrameNone;
    bool autoSize = true;     // labels: the box width follows the caption
    bool autoStretch = false; // rich text: the box grows downward to fit
    int penWidth = 1;         // lines
    bool vertical = false;    // lines
    // Lines: when not null, a segment between these two points (a clock's
    // hand), drawn smooth with round ends in `color`, instead of the box's
    // middle line.
    QLineF segment;
    bool center = true;       // images: centred in the box, else from its corner
    QString imagePath;        // images: resource path of a JPEG
    bool wordWrap = true;     // labels and rich text: a long line breaks at blanks
    // Rich text: a text wider than the part of the box that is printed is
    // drawn whole, its font shrunk just enough but not below this size, past
    // that on two lines within fitHeight from the box's top. 0: off.
    int fitMinPixelSize = 0;
    int fitHeight = 0;
    // Labels: the widest the caption may grow (0: no limit). A longer caption
    // stays on one line: its font shrinks down to minPixelSize, then it is
    // cut with an ellipsis. Line breaks in it show as blanks.
    int maxWidth = 0;
    int minPixelSize = 10;
    QColor color = Qt::black; // labels and rich text: the colour of the text; segments: of the line
    // Labels and rich text: drawn on white, covering what lies under the box;
    // off, only the text is drawn (a key's answer beside printed ink, a mark
    // on the footer ribbon).
    bool opaque = true;
};

// What a label shows once fitted into its greatest width.
struct FittedCaption
{
    QString text;
    FontSpec font;
    qreal baselineShift = 0; // a shrunk caption keeps the line's baseline
};
FittedCaption fittedCaption(const PageElement &e);

enum class MarginSet { Narrow, Standard };

// A one-page A4 worksheet design. Generation only writes texts into its
// elements, shows or hides them and moves or widens a few; the set of
// elements never changes.
class PageTemplate
{
public:
    PageTemplate(QString name, MarginSet margins);

    const QString &name() const { return m_name; }
    MarginSet marginSet() const { return m_margins; }
    QMarginsF marginsMm() const;
    // Width of the printable area in 96-dpi pixels.
    int printableWidth() const;

    PageElement &add(PageElement e);
    PageElement &addLabel(const QString &name, int left, int top, const QString &caption, const FontSpec &font,
                          Qt::Alignment align = Qt::AlignLeft);
    PageElement &addRichText(const QString &name, const QRect &box, const FontSpec &font,
                             Qt::Alignment align = Qt::AlignLeft, Frames frame = FrameNone);
    PageElement &addLine(const QString &name, const QRect &box, bool vertical, int penWidth = 1);
    PageElement &addSegment(const QString &name, const QLineF &segment, int penWidth, const QColor &color);
    PageElement &addImage(const QString &name, const QRect &box, const QString &imagePath, bool center = true);

    const std::vector<PageElement> &elements() const { return m_elements; }
    PageElement &element(const QString &name);
    const PageElement &element(const QString &name) const;
    PageElement *find(const QString &name);
    const PageElement *find(const QString &name) const;

    void setText(const QString &name, const QString &text) { element(name).text = text; }
    QString text(const QString &name) const { return element(name).text; }
    void setVisible(const QString &name, bool visible) { element(name).visible = visible; }
    void setLeft(const QString &name, int left) { element(name).box.moveLeft(left); }
    void setWidth(const QString &name, int width) { element(name).box.setWidth(width); }

    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }
    // What the teacher knows the sheet by, as the name of a saved file and
    // the title of a print job ("Dört İşlem - Eldeli Toplama - 13.12.2026");
    // empty until the window that made the sheet gives one.
    const QString &documentTitle() const { return m_documentTitle; }
    void setDocumentTitle(const QString &title) { m_documentTitle = title; }

    // The box an element occupies once auto-size and auto-stretch are applied.
    QRect effectiveBox(const PageElement &e) const;

private:
    QString m_name;
    MarginSet m_margins;
    std::vector<PageElement> m_elements;
    // Position of each name's first element. Positions, not pointers, so a
    // copy of the template finds its own elements.
    QHash<QString, int> m_index;
    int m_copies = 1;
    QString m_documentTitle;
};

// The text of a label or cell as it is drawn: its font size and lines once a
// cell that fits its text has done so.
TextFit fittedText(const PageTemplate &page, const PageElement &e);
// The lines of a text; a line break starts a new line.
QStringList textLines(const QString &text);

// Paints the page in 96-dpi pixels with the origin at the printable area's
// top-left corner; the caller sets up scaling and translation.
void renderPage(const PageTemplate &page, QPainter &painter);

// Page size in 96-dpi pixels and the printable area's offset.
QSize pagePixels();
QPoint printableOffsetPixels(const PageTemplate &page);
