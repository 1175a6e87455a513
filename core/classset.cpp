#include "core/classset.h"

#include "core/key.h"
#include "core/page.h"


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

void addSheetNumber(PageTemplate &page, int number, bool key)
{
    const QString text = key ? QStringLiteral("Sayfa %1 — cevap anahtarı").arg(number)
                             : QStringLiteral("Sayfa %1").arg(number);
    // In the white band of the footer ribbon, at its right end: the band of
    // the 700 x 31 picture runs from x 34 to 666 and y 11 to 27 inside it.
    QRect band(page.printableWidth() - 300, 0, 290, 16);
    for (const PageElement &e : page.elements()) {
        if (e.kind == ElementKind::Image && e.imagePath.endsWith(QLatin1String("serit_alt.jpg"))) {
            const QPoint picture(e.box.left() + (e.box.width() - 700) / 2, e.box.top() + (e.box.height() - 31) / 2);
            band = QRect(picture.x() + 666 - 12 - 290, picture.y() + 11, 290, 16);
        }
    }
    FontSpec font;
    font.family = QStringLiteral("Arial");
    font.pixelSize = 12;
    font.bold = true;
    PageElement &e = page.addLabel(QStringLiteral("SinifSetiNumarasi"), band.left(), band.top(), text, font,
                                   Qt::AlignRight | Qt::AlignVCenter);
    e.box = band;
    e.autoSize = false;
    e.wordWrap = false;
    if (key)
        e.color = key::answerColor();
}

} // namespace classset
