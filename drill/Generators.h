// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Operation.h"

#include <vector>

namespace platform {
struct Platform;
}

namespace drill {

enum class Combine { Sum, Product };

// One range level of a generator: a = offsetA + int(spanA r), b = offsetB + int(spanB r),
// accepted when the sum or product lies in [acceptMin, acceptMax].
struct GeneratorRow
{
    int offsetA = 0;
    int spanA = 0;
    int offsetB = 0;
    int spanB = 0;
    Combine combine = Combine::Sum;
    int acceptMin = 0;
    int acceptMax = 0;
    bool reseedEveryAttempt = false;

    bool accepts(int a, int b) const;
};

// Index 0 is level 1.
using GeneratorTable = std::vector<GeneratorRow>;

const GeneratorTable &livello2Table();         // four-operation program, sums
const GeneratorTable &livelloTableUpDown();    // addition and subtraction program
const GeneratorTable &livelloTableUp();        // addition program
const GeneratorTable &livelloTableDown();      // subtraction program
const GeneratorTable &livello1Table();         // every program with products

struct Pair
{
    int a = 0;
    int b = 0;
};

// Rejection sampling without an attempt limit. Reseeds once per call, and before every
// attempt where the row says so; reseeding mixes into the state, so a clock that does not
// move still gives fresh attempts.
Pair drawPair(const GeneratorRow &row, platform::Platform &platform);

// Draws for the level (1-based) into firstNumber and secondNumber.
void drawInto(const GeneratorTable &table, int level, platform::Platform &platform, CurrentOperation &current);

} // namespace drill

namespace drill {

// The routines by their usual names: livello2 for the four-operation program's sums,
// livello1 for products in every program; livello is drawInto with the program's own table.
void livello2(int level, platform::Platform &platform, CurrentOperation &current);
void livello1(int level, platform::Platform &platform, CurrentOperation &current);

} // namespace drill
