#pragma once

#include <QString>

#include <memory>
#include <vector>

class SorulikWindow;
class WorksheetWindow;

namespace sheetcode {
struct TopicCode;
}

// Every worksheet topic as its sheet codes know it.
const std::vector<const sheetcode::TopicCode *> &sheetTopics();

// Rebuilds the sheet of a code in the window that made it: that window's
// settings, date line and very questions, ready for preview and print with
// its key. The window, or nullptr with the reason in `refusal` (a code that
// cannot be read, was mistyped, or comes from a newer version); then no
// window has changed.
WorksheetWindow *openSheetCode(const std::vector<std::unique_ptr<SorulikWindow>> &windows, const QString &code,
                               QString &refusal);
