#pragma once

#include "core/page.h"

#include <QHashFunctions>
#include <QRectF>
#include <QString>

// Texts measured once in a font and kept: a class set draws the same
// captions, digits and signs on every page, and a label's width, a text's
// fit and its drawing all ask for the same figures.

bool operator==(const FontSpec &a, const FontSpec &b);
size_t qHash(const FontSpec &font, size_t seed = 0);

// The Qt font of a page font, sized in pixels.
QFont qtFont(const FontSpec &font);

// The advance of one line of text in a page font.
qreal textAdvance(const FontSpec &font, const QString &text);

// A text laid out in a box of this size from its top (flags as for
// QPainter::drawText), and its font's line figures.
struct TextLayoutMeasure
{
    QRectF layout; // the lines' box, from the box's top-left corner
    QRectF ink;    // the glyphs' tight box, from the first line's baseline at the text's start
    qreal ascent = 0;
    qreal height = 0;
    qreal lineSpacing = 0;
    int lines = 1; // 1, or 2 for two and more
};
TextLayoutMeasure measureTextLayout(const FontSpec &font, int flags, const QSizeF &box, const QString &text);

// How far a one-line text is raised in a box lower than the font's line box:
// the line box centred, then the glyphs raised further while their top stays
// inside. 0 when the line box fits.
qreal oneLineLift(const TextLayoutMeasure &m, qreal boxHeight);
