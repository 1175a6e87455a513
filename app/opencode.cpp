#include "app/opencode.h"

#include "core/sheet/recipe.h"
#include "core/worksheetwindow.h"
#include "topics/dortislem/make.h"
#include "topics/kesir/make.h"
#include "topics/kesiralistirma/make.h"
#include "topics/olculer/make.h"
#include "topics/ondalik/make.h"
#include "topics/ritmik/make.h"
#include "topics/romen/make.h"
#include "topics/saat/make.h"
#include "topics/sayilar/make.h"

const std::vector<const sheetcode::TopicCode *> &sheetTopics()
{
    static const std::vector<const sheetcode::TopicCode *> topics = {
        &dortislem::topicCode(), &sayilar::topicCode(), &kesir::topicCode(),
        &kesiralistirma::topicCode(), &ondalik::topicCode(), &olculer::topicCode(),
        &ritmik::topicCode(), &romen::topicCode(), &saat::topicCode(),
    };
    return topics;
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
        if (sheetWindow && sheetWindow->topicCode() == read->topic)
            return sheetWindow->showCode(*read, refusal) ? sheetWindow : nullptr;
    }
    refusal = sheetcode::mismatchMessage();
    return nullptr;
}
