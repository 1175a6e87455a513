/*
 * Builds one whole-number sheet from the window's settings. A blank page and table are filled with
 * the generated questions and instruction, then the column layout is chosen and the page and its
 * footer are written. When the kind shows number words and the digit count is above
 * kLongestTwoColumnWords, the left column is widened, the separator hidden and one column forced.
 * That choice is recorded in the selections.
 */
#include "topics/sayilar/make.h"

#include "core/errors.h"
#include "core/sheet/columnlayout.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"
#include "topics/sayilar/page.h"

namespace sayilar {

namespace {

const QString kColumnsList = QStringLiteral("ComboBox2");
const QString kOneColumn = QStringLiteral("Tek Sütun");

} // namespace

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    // Built once and copied into each new sheet.
    static const PageTemplate blankPage = makeSayilarPage();
    MadeSheet made{makeSayilarTable(), blankPage};
    const Options options{toWholeNumber(settings.digitCount), settings.operation};
    // With no generated sheet, the blank table and page are still filled and returned.
    if (const auto sheet = generate(rng, options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        setLineInstruction(made.page, sheet->instruction);
    }
    // Long number words take one wide left column, over the right one.
    QString column = settings.column;
    const auto *kind = kinds().find({settings.operation});
    if (kind && kind->has(NumberWords)) {
        const bool wide = options.digitCount > kLongestTwoColumnWords;
        setLeftColumnWide(made.page, wide);
        if (wide) {
            setLineSeparatorVisible(made.page, false);
            column = kOneColumn;
            // The forced item is recorded so that the window's layout list can be set to match it.
            made.selections.emplace_back(kColumnsList, kOneColumn);
        }
    }
    fillSayilarPage(made.page, made.table, columnLayoutFromText(column));
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace sayilar
