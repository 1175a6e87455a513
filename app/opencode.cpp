/*
 * Connects sheet codes to windows. The topic list is gathered once from topics(), a code is
 * decoded against it without touching any window, and the first worksheet window with the decoded
 * topic rebuilds the sheet.
 */
#include "app/opencode.h"

#include "app/topics.h"
#include "core/sheet/recipe.h"
#include "core/topic.h"
#include "core/worksheetwindow.h"

const std::vector<const sheetcode::TopicCode *> &sheetTopics()
{
    // Built on the first call and kept for the life of the program.
    static const std::vector<const sheetcode::TopicCode *> codes = [] {
        std::vector<const sheetcode::TopicCode *> all;
        for (const TopicInfo *t : topics())
            all.push_back(t->code);
        return all;
    }();
    return codes;
}

WorksheetWindow *openSheetCode(const std::vector<std::unique_ptr<SorulikWindow>> &windows, const QString &code,
                               QString &refusal)
{
    // The code is read without any window; only the sheet it makes is shown
    // in its topic's window.
    sheetcode::Refusal why;
    const std::optional<sheetcode::ReadCode> read = sheetcode::readSheetCode(code, sheetTopics(), why);
    if (!read) {
        refusal = why.message;
        return nullptr;
    }
    for (const auto &w : windows) {
        auto *sheetWindow = qobject_cast<WorksheetWindow *>(w.get());
        // Only the first matching window is tried; when its showCode fails, nullptr is returned
        // with the refusal that window gave.
        if (sheetWindow && sheetWindow->topicCode() == read->topic)
            return sheetWindow->showCode(*read, refusal) ? sheetWindow : nullptr;
    }
    refusal = sheetcode::mismatchMessage();
    return nullptr;
}
