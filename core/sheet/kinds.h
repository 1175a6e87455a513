#pragma once

#include "core/sheet/sheet.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

class Dialogs;
class RandomSource;

// Every worksheet generator has this shape: it draws from the random source,
// reads the window's options (a topic's own value), may ask the dialogs, and
// returns its sheet. Options hold what the window read from its controls;
// a text a generator cannot convert raises ConversionError before any draw.
template <class Options>
using Generator = Sheet (*)(RandomSource &rng, const Options &options, Dialogs &dialogs);

// One exercise kind: the list texts that choose it (one per list, in list
// order, e.g. {"Uzunluk Ölçüleri", "Basit"}), its generator and the topic's
// own marks (a bit set each topic defines, e.g. "shows fraction bars").
template <class Options>
struct Kind
{
    QStringList texts;
    Generator<Options> generate;
    unsigned marks = 0;

    bool has(unsigned mark) const { return (marks & mark) == mark; }
};

// The kinds of a topic in list order. A selection that matches no kind runs
// no generator and draws nothing: run() returns no sheet, and the window
// goes on with its cleared table (empty cells, the instruction as it was).
template <class Options>
class KindTable
{
public:
    KindTable(std::initializer_list<Kind<Options>> kinds)
        : m_kinds(kinds)
    {
    }

    const std::vector<Kind<Options>> &kinds() const { return m_kinds; }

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
    const Kind<Options> *find(const QStringList &texts) const
    {
        for (const auto &k : m_kinds) {
            if (texts.mid(0, k.texts.size()) == k.texts)
                return &k;
        }
        return nullptr;
    }

    std::optional<Sheet> run(const QStringList &texts, RandomSource &rng, const Options &options,
                             Dialogs &dialogs) const
    {
        const Kind<Options> *k = find(texts);
        if (!k)
            return std::nullopt;
        return k->generate(rng, options, dialogs);
    }

private:
    std::vector<Kind<Options>> m_kinds;
};
