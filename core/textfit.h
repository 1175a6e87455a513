#pragma once

#include <QFont>
#include <QString>

// How a text is drawn whole in a box narrower than the text: the font shrinks
// just enough for the text to fit the width, never below a readable size; a
// text that does not fit even then takes a second line, broken at a blank,
// within the height given for it.
struct TextFit
{
    QString text;  // the text to draw, a line break added where it takes two lines
    int pixelSize; // the font's character height in pixels
    int lines;     // 1 or 2
    // How far to lower a shrunk single line so that it stands on the line of
    // the full-size text beside it (negative: how far two lines rise).
    qreal baselineShift = 0;
};

TextFit fitText(const QString &text, const QFont &font, qreal width, qreal height, int minPixelSize);
