#pragma once

#include "core/platform.h"
#include "core/sheetcode.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// What a sheet's code records, in this order: the code's version, the window
// that made the sheet, the window's settings as its controls showed them (the
// window writes and reads those fields itself), the date line, the random
// source's state before the sheet's first draw and the answers given to the
// dialogs on the way. The teacher line is not recorded: a rebuilt sheet
// carries the name of whoever rebuilds it.
namespace sheetcode {

// The version this program writes; codes of a later one are refused.
inline constexpr int kVersion = 1;

struct DialogAnswer
{
    bool question = false; // a yes/no question, else an input box
    bool yes = false;       // questions
    QString text;           // input boxes
    bool operator==(const DialogAnswer &o) const
    {
        return question == o.question && yes == o.yes && text == o.text;
    }
};

// What follows the settings in a code.
struct Draws
{
    // The date line: carried when it is empty or a date as the program
    // writes it ("05/03/2011"); otherwise the rebuilt sheet keeps the date its
    // window shows.
    std::optional<QString> date;
    uint64_t state = 0;
    std::vector<DialogAnswer> answers;
};

// The code's opening fields.
void writeHead(Writer &code, int window);
void writeDraws(Writer &code, const Draws &draws);

// Why a code cannot be used, as the teacher is told.
struct Refusal
{
    QString message;
};

// Reads a code up to its settings: the window's number, or why not.
// `window` is set to the number found.
std::optional<Reader> openCode(const QString &typed, int &window, Refusal &refusal);
// Reads what follows the settings; nothing (with the reason) when the code
// holds something this version never writes.
std::optional<Draws> readDraws(Reader &code, Refusal &refusal);

// The message for a code that is well formed but does not fit its window.
QString mismatchMessage();

// Dialogs that pass every question and input box on and keep the answers.
class RecordingDialogs : public Dialogs
{
public:
    explicit RecordingDialogs(Dialogs &shown) : m_shown(shown) {}
    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override { m_shown.notice(caption, text); }
    void error(const QString &text) override { m_shown.error(text); }
    const std::vector<DialogAnswer> &answers() const { return m_answers; }

private:
    Dialogs &m_shown;
    std::vector<DialogAnswer> m_answers;
};

// Dialogs that answer questions and input boxes from a code, in order; any
// beyond them are asked. Messages are shown as a press shows them.
class ReplayDialogs : public Dialogs
{
public:
    ReplayDialogs(std::vector<DialogAnswer> answers, Dialogs &shown);
    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override { m_shown.notice(caption, text); }
    void error(const QString &text) override { m_shown.error(text); }

private:
    std::deque<DialogAnswer> m_answers;
    Dialogs &m_shown;
};

// A text field's contents as code fields: numbers as numbers (below 10^maxLength
// when the field is limited to fewer than ten characters), other text
// character by character.
void writeText(Writer &code, const QString &text, int maxLength);
QString readText(Reader &code, int maxLength);

} // namespace sheetcode
