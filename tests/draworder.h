#pragma once

// Draw order is behaviour: a generator must make exactly the random calls of
// its kind, in order. A topic writes only its reference draws (a plain replay
// of the documented algorithm); this helper runs both from the same state and
// compares what they wrote and where they left the random source.

#include "core/questiontable.h"
#include "core/random.h"

#include <QtTest>

#include <cstdint>
#include <initializer_list>

// `generate(rng)` and `reference(rng)` both return the question table; they
// start from the same seeded state. False (with the test failed) on the first
// difference.
template <class Generate, class Reference>
bool sameDraws(uint32_t seed, Generate generate, Reference reference)
{
    RandomSource rng;
    rng.seed(seed);
    RandomSource replay = rng;
    const QuestionTable got = generate(rng);
    const QuestionTable expected = reference(replay);
    [&] {
        QCOMPARE(got.fieldCount(), expected.fieldCount());
        for (int f = 0; f < got.fieldCount(); ++f)
            QCOMPARE(got.field(f), expected.field(f));
        QCOMPARE(rng.state(), replay.state());
    }();
    return !QTest::currentTestFailed();
}

template <class Generate, class Reference>
void checkDraws(std::initializer_list<uint32_t> seeds, Generate generate, Reference reference)
{
    for (uint32_t seed : seeds) {
        if (!sameDraws(seed, generate, reference)) {
            qWarning("seed %u", seed);
            return;
        }
    }
}
