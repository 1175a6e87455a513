#pragma once

#include "core/sheet/recipe.h"
#include "core/worksheetwindow.h"

#include <QString>

#include <functional>
#include <memory>

// One worksheet topic, recorded once: its window takes its class name,
// caption, key and code record from here, the window set creates the window
// through it, and the code reader finds a code's topic among the records.
struct TopicInfo
{
    // Its number in sheet codes (never reused), its window's class name (as
    // the driver names it), its settings' fields and `make`.
    const sheetcode::TopicCode *code = nullptr;
    QString caption; // its window's caption
    // The key worked out from the question table; a topic whose answers are
    // values gives none here and its painted key in its window settings.
    KeyPageBuilder key = nullptr;
    // A window of the topic, as just created (before its creation handler).
    std::function<std::unique_ptr<WorksheetWindow>()> window;
    // A topic whose answers are values: its sheets' answers and the key
    // painted from them (then `key` is none).
    SheetAnswers answers = nullptr;
    AnswerKeyPainter paintedKey = nullptr;

    const QString &className() const { return code->window; }
};

// Gives a topic's window settings the class name, caption, key and code
// record of the topic's record.
inline void useTopic(WorksheetSettings &settings, const TopicInfo &topic)
{
    settings.className = topic.className();
    settings.caption = topic.caption;
    settings.keyPage = topic.key;
    settings.answersOf = topic.answers;
    settings.keyOf = topic.paintedKey;
    settings.code = topic.code;
}
