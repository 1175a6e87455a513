#include "app/opencode.h"

#include "core/sheet/recipe.h"
#include "core/worksheetwindow.h"

WorksheetWindow *openSheetCode(const std::vector<std::unique_ptr<SorulikWindow>> &windows, const QString &code,
                               QString &refusal)
{
    int number = 0;
    sheetcode::Refusal why;
    std::optional<sheetcode::Reader> reader = sheetcode::openCode(code, number, why);
    if (!reader) {
        refusal = why.message;
        return nullptr;
    }
    for (const auto &w : windows) {
        auto *sheetWindow = qobject_cast<WorksheetWindow *>(w.get());
        if (sheetWindow && number > 0 && sheetWindow->codeNumber() == number)
            return sheetWindow->openCode(*reader, refusal) ? sheetWindow : nullptr;
    }
    refusal = sheetcode::mismatchMessage();
    return nullptr;
}
