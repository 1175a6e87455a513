#pragma once

#include "core/platform.h"
#include "core/sheet/made.h"
#include "core/sheetcode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class RandomSource;

// What a sheet's code records, in this order: the code's version, the topic
// that made the sheet, the topic's settings (each control's value as a field
// of its own), the date line, the random source's state before the sheet's
// first draw and the answers given to the dialogs on the way. The teacher line
// is not recorded: a rebuilt sheet carries the name of whoever rebuilds it.
//
// A code is read without any window: its fields give the settings, and the
// topic's `make`, with the random source set to the recorded state and the
// dialogs answering as recorded, gives the very sheet. Codes of the first
// version (written by replaying the settings on a fresh window) are read with
// the same fields.
namespace sheetcode {

// The version this program writes; codes of a later one are refused.
inline constexpr int kVersion = 2;
// The first version, still read.
inline constexpr int kFirstVersion = 1;

// One settings control of a topic, as a field of its codes. A topic's fields
// come in the order of its controls; the values are the texts the controls
// show ("1" or "0" for a check box).
struct Field
{
    enum class Kind { List, Check, Text };
    Kind kind = Kind::List;
    QString control; // the control's object name
    // A list: every item the list can show chosen, given the values of the
    // fields before it (a pure function of them). An empty list holds nothing.
    std::function<QStringList(const QStringList &earlier)> items = {};
    // A list: its items as a window just created shows them once the fields
    // before it were chosen in order, where that differs from `items` (the
    // first version's codes count on them).
    std::function<QStringList(const QStringList &earlier)> replayItems = {};
    // A text field: its most characters.
    int maxLength = 0;
};

// A topic as its codes know it: its number in codes (never reused), the class
// name of its window, its settings' fields, and its `make` over their values.
struct TopicCode
{
    int number = 0;
    QString window;
    std::vector<Field> fields;
    std::function<std::optional<MadeSheet>(const QStringList &values, const SheetCommon &common, RandomSource &rng,
                                           Dialogs &dialogs)>
        make;
};

// A topic's code record from its settings type: `values` gives a settings
// value's fields, `settingsOf` the settings of fields read.
template <class Settings>
TopicCode topicCode(int number, const QString &window, std::vector<Field> fields,
                    Settings (*settingsOf)(const QStringList &values, const SheetCommon &common),
                    std::optional<MadeSheet> (*make)(const Settings &, RandomSource &, Dialogs &))
{
    TopicCode t;
    t.number = number;
    t.window = window;
    t.fields = std::move(fields);
    t.make = [settingsOf, make](const QStringList &values, const SheetCommon &common, RandomSource &rng,
                                Dialogs &dialogs) { return make(settingsOf(values, common), rng, dialogs); };
    return t;
}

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
    // The date line. Codes written now carry it as typed; the first
    // version carried it when it was empty or a date as the program writes it
    // ("05/03/2011"), otherwise the rebuilt sheet keeps the date its window
    // shows.
    std::optional<QString> date;
    uint64_t state = 0;
    std::vector<DialogAnswer> answers;
};

// The first version's opening fields and draws (the codes of the first
// version are still read).
void writeHead(Writer &code, int window);
void writeDraws(Writer &code, const Draws &draws);

// Why a code cannot be used, as the teacher is told; where a character not
// used in codes was typed, its place in the text as typed (from 0).
struct Refusal
{
    QString message;
    int position = -1;
};

// The code of a sheet of `topic` (the layout written now): its settings'
// values, date line, random state and answers. Empty when a value is not one
// the topic's fields can hold (no choice from the window gives such settings).
QString sheetCodeOf(const TopicCode &topic, const QStringList &values, const Draws &draws);

// A code read: the topic, its settings' values and what follows them.
struct ReadCode
{
    const TopicCode *topic = nullptr;
    QStringList values;
    Draws draws;
    int version = kVersion;
};

// Reads a code as typed, of either version, among these topics; nothing, with
// the reason, when it is empty, mistyped, from a newer version or holds what
// no sheet has. No window is needed.
std::optional<ReadCode> readSheetCode(const QString &typed, const std::vector<const TopicCode *> &topics,
                                      Refusal &refusal);

// Makes the sheet of a code read: the random source set to the recorded state,
// questions and input boxes answered as recorded, the teacher line of `shown`
// (and its date line where the code carries none). Nothing (the random source as it was, nothing shown) when the settings
// make no printable sheet or the dialogs asked are not those recorded: the
// code was mistyped. Messages the sheet gives are shown once it is made.
std::optional<MadeSheet> makeFromCode(const ReadCode &code, const SheetCommon &shown, RandomSource &rng,
                                      Dialogs &dialogs, Refusal &refusal);

// The message for a code whose fields hold what no sheet has.
QString mistypedMessage();

// Reads a code of the first version up to its settings: the window's number,
// or why not. `window` is set to the number found.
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
