#include "core/classset.h"

#include "core/footercode.h"
#include "core/key.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/textmeasure.h"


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
    // In the white band of the footer ribbon, at its right end, the page's
    // code before it.
    QRect band = footercode::band(page);
    if (band.isEmpty())
        band = QRect(0, 0, page.printableWidth(), 16);
    constexpr int kEnd = 12;
    const int left = band.left() + kEnd;
    const int right = band.right() + 1 - kEnd;
    const int top = band.top() - 2; // the mark's box reaches over the band's upper shade
    footercode::write(page, code);
    // The code is printed whole, so it can be typed back: the mark (a
    // pupil's name on a key) gives up the room the code needs.
    constexpr int kGap = 10;
    constexpr int kWidestMark = 330;
    constexpr int kNarrowestMark = 120;
    const PageElement *written = page.find(footercode::labelName());
    const int codeWidth = written && written->visible ? page.effectiveBox(*written).width() + kGap : 0;
    const int markWidth = qBound(kNarrowestMark, right - left - codeWidth, kWidestMark);
    PageElement &shown = addBandLabel(page, QStringLiteral("SinifSetiNumarasi"), mark, headerFont(), right, top, markWidth);
    if (key)
        shown.color = key::answerColor();
    if (codeWidth == 0)
        return;
    // Adding the mark may have moved the page's elements: both are found again.
    const int markLeft = shown.box.left();
    PageElement &c = page.element(footercode::labelName());
    const int end = markLeft - kGap;
    c.maxWidth = end - left;
    c.box.moveLeft(end - page.effectiveBox(c).width());
    // The mark stands on the code's baseline, as text beside text on one
    // line does (drawn from the box's top, a tall line raised inside it);
    // the code keeps its place clear of the band's edges.
    auto baseline = [&page](const PageElement &e) {
        const FittedCaption fit = fittedCaption(e);
        const QRectF box = QRectF(page.effectiveBox(e)).translated(0, fit.baselineShift);
        const int flags = int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
        const TextLayoutMeasure m = measureTextLayout(fit.font, flags, box.size(), fit.text);
        return box.top() - oneLineLift(m, box.height()) + m.ascent;
    };
    const PageElement codeCopy = c;
    PageElement &markShown = page.element(QStringLiteral("SinifSetiNumarasi"));
    markShown.box.translate(0, qRound(baseline(codeCopy) - baseline(markShown)));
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
