#pragma once

#include "core/sheet/sheet.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class Dialogs;
class RandomSource;

// Every worksheet generator has this shape: it draws from the random source,
// reads the window's options (a topic's own value), may ask the dialogs, and
// returns its sheet (a topic whose page needs more than the table and the
// instruction returns a Result of its own). Options hold what the window read from its controls;
// a text a generator cannot convert raises ConversionError before any draw.
template <class Options, class Result = Sheet>
using SheetGenerator = Result (*)(RandomSource &rng, const Options &options, Dialogs &dialogs);

// What a sheet builder returns, as the sheet of a kind.
inline Sheet asSheet(Sheet sheet)
{
    return sheet;
}

inline Sheet asSheet(QuestionTable table)
{
    return Sheet{std::move(table), QString()};
}

// The generator of a kind whose sheet builder needs only the random source
// (`sheetOf<build>`), or also values read from the options
// (`sheetOf<build, read...>`, each `read(options)` handing the builder one
// argument). The reads run before the builder, so a text they cannot convert
// raises ConversionError before any draw. A builder of the bare question
// table gives a sheet without instruction.
template <auto Build, auto... Read, class Options>
Sheet sheetOf(RandomSource &rng, const Options &options, Dialogs &)
{
    return asSheet(Build(rng, Read(options)...));
}

// One exercise kind: the list texts that choose it (one per list, in list
// order, e.g. {"Uzunluk Ölçüleri", "Basit"}), its generator and the topic's
// own marks (a bit set each topic defines, e.g. "shows fraction bars"). A
// topic whose kinds carry more (the option lists of the four operations)
// derives its row from this one.
template <class Options, class Result = Sheet>
struct Kind
{
    QStringList texts;
    SheetGenerator<Options, Result> generate;
    unsigned marks = 0;

    bool has(unsigned mark) const { return (marks & mark) == mark; }
};

// The kinds of a topic in list order. A selection that matches no kind runs
// no generator and draws nothing: run() returns no sheet, and the window
// goes on with its cleared table (empty cells, the instruction as it was).
template <class Options, class Result = Sheet, class Row = Kind<Options, Result>>
class KindTable
{
public:
    using KindType = Row;

    KindTable(std::initializer_list<KindType> kinds)
        : m_kinds(kinds)
    {
    }
    explicit KindTable(std::vector<KindType> kinds)
        : m_kinds(std::move(kinds))
    {
    }

    const std::vector<KindType> &kinds() const { return m_kinds; }

    // The distinct texts of list `list` (0 the first) among the kinds whose
    // earlier texts are `chosen`, in table order: the items of a cascade.
    QStringList items(int list = 0, const QStringList &chosen = {}) const
    {
        QStringList out;
        for (const auto &k : m_kinds) {
            if (k.texts.size() <= list || k.texts.mid(0, chosen.size()) != chosen)
                continue;
            if (!out.contains(k.texts.at(list)))
                out << k.texts.at(list);
        }
        return out;
    }

    // The kind the list texts choose; only as many texts as the kind has are
    // compared, so a kind of one list ignores the texts of later lists.
    const KindType *find(const QStringList &texts) const
    {
        for (const auto &k : m_kinds) {
            if (texts.mid(0, k.texts.size()) == k.texts)
                return &k;
        }
        return nullptr;
    }

    std::optional<Result> run(const QStringList &texts, RandomSource &rng, const Options &options,
                              Dialogs &dialogs) const
    {
        const KindType *k = find(texts);
        if (!k)
            return std::nullopt;
        return k->generate(rng, options, dialogs);
    }

private:
    std::vector<KindType> m_kinds;
};
