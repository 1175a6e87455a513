#pragma once

// Every topic's key against its sheet, pixel by pixel, over a spread of
// settings and seeds: the key is the sheet with red answers added. The
// sheet's ink stays where it is and as it is (only a cover meant to hide a
// dotted gap or to mark a number in red may take it), no black or grey ink
// is added or moved, no answer is drawn over printed ink, and the red ink
// stays on the paper's printable width, off both ribbons. The topics' rows
// are split over several test cases (tst_key_pixels_*), each a CTest test of
// its own, so that each stays well inside QTest's time limit in a sanitizer
// build.

#include "core/key.h"
#include "core/pageoutput.h"
#include "core/random.h"
#include "core/sheet/made.h"
#include "testsupport.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace keypixels {

using Make = std::function<std::optional<MadeSheet>(RandomSource &, Dialogs &)>;
using BuildKey = std::function<PageTemplate(const MadeSheet &)>;

struct Case
{
    Make make;
    BuildKey key;
    QStringList answers = {}; // what the settings' dialogs are answered
};

// The key of a topic that works its answers out from the question table.
inline BuildKey fromTable(PageTemplate (*build)(const PageTemplate &, const QuestionTable &))
{
    return [build](const MadeSheet &made) { return build(made.page, made.table); };
}

inline bool isRed(QRgb p)
{
    return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60;
}

inline bool isGreyInk(QRgb p)
{
    return qAbs(qRed(p) - qGreen(p)) < 30 && qAbs(qGreen(p) - qBlue(p)) < 30 && qGray(p) < 200;
}

inline bool near(QRgb a, QRgb b)
{
    return qAbs(qGray(a) - qGray(b)) < 40 && qAbs(qRed(a) - qRed(b)) < 40;
}

// Where a key may take the sheet's ink: under its title and under an answer
// drawn on white to cover a gap or to mark a number; round the first point
// of a line (the clock's hands start on the dial's centre).
inline QList<QRect> coverBoxes(const PageTemplate &key)
{
    QList<QRect> boxes;
    for (const PageElement &e : key.elements()) {
        if (!e.visible || e.color != key::answerColor())
            continue;
        if (e.kind == ElementKind::Line && !e.segment.isNull()) {
            const QPoint c = e.segment.p1().toPoint();
            boxes << QRect(c - QPoint(7, 7), QSize(15, 15));
        } else if (e.kind != ElementKind::Line && (e.opaque || e.text == key::kTitle)) {
            boxes << key.effectiveBox(e).adjusted(-1, -1, 1, 1);
        }
    }
    return boxes;
}

// The rows a picture's ink takes inside its box on the sheet.
inline std::pair<int, int> inkRows(const QImage &img, const QRect &box)
{
    int first = -1, last = -1;
    for (int y = qMax(0, box.top()); y <= qMin(img.height() - 1, box.bottom()); ++y) {
        for (int x = qMax(0, box.left()); x <= qMin(img.width() - 1, box.right()); ++x) {
            if (qGray(img.pixel(x, y)) < 200) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The first fault of a key against its sheet (empty: none), and how many
// pixels of the answers' red it has.
inline QString keyFault(const PageTemplate &key, const QImage &sheet, const QImage &drawn, int &red)
{
    const QPoint off = printableOffsetPixels(key);
    QList<QRect> covers = coverBoxes(key);
    for (QRect &r : covers)
        r.translate(off);
    // The ribbons' ink on the sheet: no red on those rows.
    auto ribbon = [&](const QString &name) {
        for (const PageElement &e : key.elements())
            if (e.kind == ElementKind::Image && e.name == name)
                return inkRows(sheet, e.box.translated(off));
        return std::pair<int, int>{-1, -1};
    };
    std::pair<int, int> header{-1, -1}, footer{-1, -1};
    for (const PageElement &e : key.elements()) {
        if (e.kind != ElementKind::Image || !e.imagePath.contains(QStringLiteral("serit")))
            continue;
        (e.box.top() < 100 ? header : footer) = ribbon(e.name);
    }
    if (footer.first <= 0)
        return QStringLiteral("no footer ribbon");
    const int left = off.x(), right = off.x() + key.printableWidth();
    // The answers' red, not the title's.
    QRect title;
    for (const PageElement &e : key.elements())
        if (e.visible && e.text == key::kTitle)
            title = key.effectiveBox(e).translated(off).adjusted(-2, -2, 2, 2);
    red = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        // Both pictures are 32-bit RGB: a row of pixels at a time.
        const QRgb *sheetRow = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        const QRgb *keyRow = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb s = sheetRow[x], k = keyRow[x];
            auto fault = [&](const char *what) {
                return QStringLiteral("at %1, %2: %3").arg(x - off.x()).arg(y - off.y()).arg(QLatin1String(what));
            };
            if (isRed(k)) {
                red += title.contains(x, y) ? 0 : 1;
                if (x < left || x >= right)
                    return fault("red outside the printable width");
                if (y >= footer.first)
                    return fault("red on or under the footer ribbon");
                if (header.first >= 0 && y >= header.first && y <= header.second)
                    return fault("red on the header ribbon");
            }
            if (isGreyInk(k) && !near(s, k))
                return fault("black or grey ink the sheet has not there");
            if (qGray(s) < 160 && !near(s, k)
                && !std::any_of(covers.begin(), covers.end(), [&](const QRect &r) { return r.contains(x, y); }))
                return fault("the sheet's ink changed (moved, shrunk or written over)");
        }
    }
    return QString();
}

// The case's sheet and key over three seeds; fails the running test at the
// first fault.
inline void checkKey(const Case &c)
{
    for (const uint32_t seed : {1700000000u, 7u, 424242u}) {
        RandomSource rng;
        rng.seed(seed);
        ScriptedDialogs dialogs;
        for (const QString &a : c.answers)
            dialogs.answers.push_back(a);
        const std::optional<MadeSheet> made = c.make(rng, dialogs);
        QVERIFY(made);
        const PageTemplate key = c.key(*made);
        const QImage sheet = renderPageImage(made->page);
        const QImage drawn = renderPageImage(key);
        QCOMPARE(sheet.format(), QImage::Format_RGB32);
        QCOMPARE(drawn.format(), QImage::Format_RGB32);
        int red = 0;
        const QString fault = keyFault(key, sheet, drawn, red);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(fault)));
        QVERIFY2(red > 200, qPrintable(QStringLiteral("seed %1: hardly any answer").arg(seed)));
    }
}

} // namespace keypixels
