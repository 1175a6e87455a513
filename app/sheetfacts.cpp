/*
 * Builds the results record for a sheet code. It opens the sheet in its worksheet window and reads
 * the code, title, date, the chosen list items and the question count there. The question count
 * comes from comparing the current page with its answer key, and a sheet whose key adds no answers
 * is refused.
 */
#include "app/sheetfacts.h"

#include "app/opencode.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/worksheetwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

namespace {

// The questions of a sheet, counted on its answer key: each answer the key
// adds or writes in is one question, the parts of one answer ("Cevap12",
// "Cevap12Kalan") counted once by the number in their names.
int answersOnKey(const PageTemplate &sheet, const PageTemplate &key)
{
    // The name's non-digit prefix plus its first digits is the answer's identity. For example,
    // "Cevap12Kalan" matches "Cevap12", so both parts count once; a name with no digits counts by
    // its whole name.
    static const QRegularExpression numbered(QStringLiteral("^(\\D*\\d+)"));
    QSet<QString> answers;
    for (const PageElement &e : key.elements()) {
        const PageElement *before = sheet.find(e.name);
        // An element identical on sheet and key is not an answer.
        if (before && before->text == e.text && before->visible == e.visible)
            continue;
        if (!e.visible || e.text.trimmed().isEmpty())
            continue;
        const auto m = numbered.match(e.name);
        answers.insert(m.hasMatch() ? m.captured(1) : e.name);
    }
    return int(answers.size());
}

} // namespace

std::optional<results::SheetFacts> sheetFactsOfCode(const std::vector<std::unique_ptr<SorulikWindow>> &windows,
                                                    const QString &code, QString &refusal)
{
    WorksheetWindow *window = openSheetCode(windows, code, refusal);
    if (!window)
        return std::nullopt;
    const PageTemplate &sheet = window->currentPage();
    const std::optional<PageTemplate> key = window->answerKey(sheet);
    results::SheetFacts facts;
    facts.code = window->sheetCode();
    facts.topic = window->windowTitle();
    facts.madeOn = QDate::fromString(window->dateEdit()->text(), QStringLiteral("dd/MM/yyyy"));
    // An unreadable or empty date falls back to today from the platform clock.
    if (!facts.madeOn.isValid())
        facts.madeOn = platform().clock().today();
    QStringList kind;
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        if (list != window->copiesList() && list->isVisibleTo(window) && list->isEnabled() && list->currentIndex() >= 0)
            kind << list->currentText();
    facts.kind = kind.join(QStringLiteral(" / "));
    facts.questionCount = key ? answersOnKey(sheet, *key) : 0;
    // No key, or a key that adds nothing visible, gives zero and refuses the code.
    if (facts.questionCount <= 0) {
        refusal = QStringLiteral("\"%1\" kodlu kâğıdın cevap anahtarı yok; işaretlenemez.").arg(code);
        return std::nullopt;
    }
    return facts;
}
