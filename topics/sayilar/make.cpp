#include "topics/sayilar/make.h"

#include "core/errors.h"
#include "core/sheet/columnlayout.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"
#include "topics/sayilar/page.h"

namespace sayilar {

namespace {

const QString kSutunList = QStringLiteral("ComboBox2");
const QString kTekSutun = QStringLiteral("Tek Sütun");

} // namespace

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeSayilarPage();
    MadeSheet made{makeSayilarTable(), blankPage};
    const Options options{toWholeNumber(settings.basamak), settings.islem};
    if (const auto sheet = generate(rng, options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        setLineInstruction(made.page, sheet->instruction);
    }
    // Long number words take one wide left column, over the right one.
    QString sutun = settings.sutun;
    const auto *kind = kinds().find({settings.islem});
    if (kind && kind->has(NumberWords)) {
        const bool wide = options.basamak > kLongestTwoColumnWords;
        setLeftColumnWide(made.page, wide);
        if (wide) {
            setLineSeparatorVisible(made.page, false);
            sutun = kTekSutun;
            made.selections.emplace_back(kSutunList, kTekSutun);
        }
    }
    fillSayilarPage(made.page, made.table, columnLayoutFromText(sutun));
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace sayilar
