#pragma once

// Shared by the four operations generator tests: running a kind over a seed,
// reading the numbers back from the table, checking missing-term slots.

#include "core/platform.h"
#include "core/questiontable.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/kinds.h"

#include <QRegularExpression>
#include <QtTest>

#include <climits>
#include <vector>

namespace dortislemtest {

using namespace dortislem;

// Also records each dialog's caption.
class CaptionDialogs : public ScriptedDialogs
{
public:
    QStringList captions;
    bool question(const QString &caption, const QString &text) override
    {
        captions << caption;
        return ScriptedDialogs::question(caption, text);
    }
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override
    {
        captions << caption;
        return ScriptedDialogs::input(caption, prompt, proposed);
    }
    void notice(const QString &caption, const QString &text) override
    {
        captions << caption;
        ScriptedDialogs::notice(caption, text);
    }
};

inline const std::vector<uint32_t> &seeds()
{
    static const std::vector<uint32_t> s { 1u, 2u, 17u, 123u, 4242u, 65537u, 987654u, 3000000000u };
    return s;
}

struct Run
{
    QuestionTable table { kRowCount, kQuestionCount + 1 };
    RuleLine result;
    QStringList log;
    QStringList captions;
};

inline Run run(const QString &operation, const QString &kind, const QString &s1, const QString &s2, uint32_t seed,
               const QStringList &answers = {}, const QString &layout = ColumnFormItem)
{
    Run r;
    RandomSource rng;
    rng.seed(seed);
    CaptionDialogs dialogs;
    for (const auto &a : answers)
        dialogs.answers.push_back(a);
    if (const auto page = generate(rng, { operation, kind, s1, s2, layout }, dialogs)) {
        r.table = page->SoruMetinleri;
        r.result = page->rule;
    }
    r.log = dialogs.log;
    r.captions = dialogs.captions;
    return r;
}

// A plain decimal whole number as the table writes it, or INT_MIN.
inline int num(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return plain.match(text).hasMatch() ? text.toInt() : INT_MIN;
}

inline int digits(int n)
{
    return QString::number(n).size();
}

inline QString where(uint32_t seed, int slot, const QuestionTable &t)
{
    return QStringLiteral("seed %1 slot %2: \"%3\"").arg(seed).arg(slot).arg(t(Row, slot));
}

enum class Op { Add, Sub, Mul };

struct Terms
{
    int upper = 0, lower = 0, result = 0;
    int hidden = -1; // row that shows the mask
};

// Reads a missing-term slot: exactly one of rows 0..2 is masked (stars of the
// hidden number's length in the column form, "....." in the row form); the
// hidden number is recovered from the other two. Empty message when sound.
inline QString readMissing(const QuestionTable &t, int slot, Op op, bool rowForm, Terms &out)
{
    static const QRegularExpression stars(QStringLiteral("^\\*( \\*)*$"));
    int masked = 0;
    int v[3] = {};
    for (int row = 0; row < 3; ++row) {
        const QString cell = t(row, slot);
        if (rowForm ? cell == QStringLiteral(".....") : stars.match(cell).hasMatch()) {
            ++masked;
            out.hidden = row;
        } else if ((v[row] = num(cell)) == INT_MIN) {
            return QStringLiteral("row %1 is neither a number nor a mask").arg(row);
        }
    }
    if (masked != 1)
        return QStringLiteral("%1 masks").arg(masked);
    auto &[a, b, c] = v;
    switch (out.hidden) {
    case 0:
        a = op == Op::Add ? c - b : op == Op::Sub ? c + b : c / b;
        break;
    case 1:
        b = op == Op::Add ? c - a : op == Op::Sub ? a - c : c / a;
        break;
    default:
        c = op == Op::Add ? a + b : op == Op::Sub ? a - b : a * b;
        break;
    }
    const bool sound = op == Op::Add ? a + b == c : op == Op::Sub ? a - b == c : a * b == c;
    if (!sound)
        return QStringLiteral("terms do not add up");
    if (!rowForm && t(out.hidden, slot) != YildizMaskesi(digits(v[out.hidden])))
        return QStringLiteral("mask width differs from the hidden number");
    out.upper = a;
    out.lower = b;
    out.result = c;
    return {};
}

inline QString opText(Op op)
{
    return op == Op::Add ? QStringLiteral(" + ") : op == Op::Sub ? QStringLiteral(" - ") : QStringLiteral(" x ");
}

} // namespace dortislemtest
