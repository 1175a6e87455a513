/*
 * Builds the rhythmic-counting answer key. answerRow reads a row's three terms from field 0 and
 * requires one non-zero common step. It then extends the sequence by seven terms. answerTable does
 * this for rows 1..25, and buildKeyPage writes each valid row into boxes 4..10 of a key copy of
 * the page.
 */
#include "topics/ritmik/key.h"

#include "core/key.h"
#include "topics/ritmik/generators.h"
#include "topics/ritmik/page.h"

namespace ritmik {

RowAnswer answerRow(const QuestionTable &soruMetinleri, int row)
{
    RowAnswer a;
    int given[3];
    for (int i = 0; i < 3; ++i) {
        const int entry = entryIndex(row, i);
        // A table too short for this row leaves it invalid instead of reading past its end.
        if (entry >= soruMetinleri.slotCount())
            return a;
        bool ok = false;
        given[i] = soruMetinleri(0, entry).toInt(&ok);
        if (!ok)
            return a;
    }
    a.step = given[1] - given[0];
    if (a.step == 0 || given[2] - given[1] != a.step)
        return a;
    for (int i = 0; i < int(a.terms.size()); ++i)
        a.terms[size_t(i)] = given[2] + (i + 1) * a.step;
    a.valid = true;
    return a;
}

std::vector<RowAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<RowAnswer> out(size_t(RowCount + 1));
    for (int row = 1; row <= RowCount; ++row)
        out[size_t(row)] = answerRow(soruMetinleri, row);
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<RowAnswer> answers = answerTable(soruMetinleri);
    for (int row = 1; row <= RowCount; ++row) {
        const RowAnswer &a = answers.at(size_t(row));
        if (!a.valid)
            continue;
        for (int i = 0; i < int(a.terms.size()); ++i)
            key::writeAnswer(key, boxName(row, 4 + i), QString::number(a.terms[size_t(i)]));
    }
    return key;
}

} // namespace ritmik
