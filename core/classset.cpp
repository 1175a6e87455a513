#include "core/classset.h"

#include "core/key.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/textmeasure.h"

#include <QtMath>

namespace classset {

namespace {

QString dialogKey(const QString &caption, const QString &text)
{
    return caption + QChar(0) + text;
}

} // namespace

bool OnceDialogs::question(const QString &caption, const QString &text)
{
    const QString key = dialogKey(caption, text);
    const auto found = m_questions.constFind(key);
    if (found != m_questions.constEnd())
        return *found;
    const bool answer = m_shown.question(caption, text);
    m_questions.insert(key, answer);
    return answer;
}

QString OnceDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    const QString key = dialogKey(caption, prompt);
    const auto found = m_inputs.constFind(key);
    if (found != m_inputs.constEnd())
        return *found;
    const QString answer = m_shown.input(caption, prompt, proposed);
    m_inputs.insert(key, answer);
    return answer;
}

void OnceDialogs::notice(const QString &caption, const QString &text)
{
    const QString key = dialogKey(caption, text);
    if (m_messages.contains(key))
        return;
    m_messages.insert(key);
    m_shown.notice(caption, text);
}

void OnceDialogs::error(const QString &text)
{
    const QString key = dialogKey(QString(), text);
    if (m_messages.contains(key))
        return;
    m_messages.insert(key);
    m_shown.error(text);
}

QString sheetMark(int number, const QString &pupil, bool key)
{
    const QString who = pupil.isEmpty() ? QStringLiteral("Sayfa %1").arg(number) : pupil;
    if (key)
        return who + QStringLiteral(" — cevap anahtarı");
    return pupil.isEmpty() ? who : QStringLiteral("Sayfa %1").arg(number);
}

namespace {

// A label of the footer band: ends at `right`, drawn on the ribbon.
PageElement &addBandLabel(PageTemplate &page, const QString &name, const QString &text, const FontSpec &font,
                          int right, int top, int maxWidth)
{
    PageElement &e = page.addLabel(name, right, top, text, font, Qt::AlignLeft | Qt::AlignVCenter);
    e.box.setHeight(16);
    e.wordWrap = false;
    e.maxWidth = maxWidth;
    e.opaque = false;
    e.box.moveLeft(right - page.effectiveBox(e).width());
    return e;
}

} // namespace

void addSheetMark(PageTemplate &page, const QString &mark, const QString &code, bool key)
{
    // In the white band of the footer ribbon, at its right end: the band of
    // the 700 x 31 picture runs from x 34 to 666 and y 11 to 27 inside it.
    int left = 10;
    int right = page.printableWidth() - 10;
    int top = 0;
    for (const PageElement &e : page.elements()) {
        if (e.kind == ElementKind::Image && e.imagePath.endsWith(QLatin1String("serit_alt.jpg"))) {
            const QPoint picture(e.box.left() + (e.box.width() - 700) / 2, e.box.top() + (e.box.height() - 31) / 2);
            left = picture.x() + 34 + 12;
            right = picture.x() + 666 - 12;
            top = picture.y() + 11;
        }
    }
    // The code is printed whole, so it can be typed back: the mark (a
    // pupil's name on a key) gives up the room the code needs.
    constexpr int kGap = 10;
    constexpr int kWidestMark = 330;
    constexpr int kNarrowestMark = 120;
    FontSpec small;
    small.family = QStringLiteral("Arial");
    small.pixelSize = 10;
    const QString codeText = QStringLiteral("Kod: %1").arg(code);
    const int codeWidth = code.isEmpty() ? 0 : qCeil(textAdvance(small, codeText)) + kGap;
    const int markWidth = qBound(kNarrowestMark, right - left - codeWidth, kWidestMark);
    PageElement &shown = addBandLabel(page, QStringLiteral("SinifSetiNumarasi"), mark, headerFont(), right, top, markWidth);
    if (key)
        shown.color = key::answerColor();
    if (code.isEmpty())
        return;
    // Adding the code may move the page's elements: the mark is read from a copy.
    const PageElement markCopy = shown;
    const int end = markCopy.box.left() - kGap;
    PageElement &c = addBandLabel(page, QStringLiteral("SayfaKodu"), codeText, small, end, top, end - left);
    // A code longer than any made so far shrinks, down to a size still read from paper.
    c.minPixelSize = 8;
    c.color = QColor(64, 64, 64);
    // The smaller code stands on the mark's baseline, as text beside text on
    // one line does (drawn from the box's top, a tall line raised inside it).
    auto baseline = [&page](const PageElement &e) {
        const FittedCaption fit = fittedCaption(e);
        const QRectF box = QRectF(page.effectiveBox(e)).translated(0, fit.baselineShift);
        const int flags = int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
        const TextLayoutMeasure m = measureTextLayout(fit.font, flags, box.size(), fit.text);
        return box.top() - oneLineLift(m, box.height()) + m.ascent;
    };
    c.box.translate(0, qRound(baseline(markCopy) - baseline(c)));
}

void writePupilName(PageTemplate &page, const QString &name)
{
    PageElement *line = nullptr;
    int end = page.printableWidth();
    for (const PageElement &e : page.elements()) {
        if (e.kind == ElementKind::Label && e.visible && e.text == QStringLiteral("Adı Soyadı:")) {
            line = &page.element(e.name);
            break;
        }
    }
    if (!line)
        return;
    // The line ends a blank's width before the class's caption that follows it.
    for (const PageElement &e : page.elements())
        if (e.kind == ElementKind::Label && e.text == QStringLiteral("Sınıfı:") && e.box.top() == line->box.top()
            && e.box.left() > line->box.left())
            end = qMin(end, e.box.left() - 6);
    line->text = QStringLiteral("Adı Soyadı: ") + name;
    line->maxWidth = end - line->box.left();
    line->wordWrap = false;
}

} // namespace classset
