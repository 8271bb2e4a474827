// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Operation.h"

#include "numbers/Pairs.h"

#include <vector>

namespace drill {

// One range level of a generator.
using GeneratorRow = numbers::PairRule;

// Index 0 is level 1.
using GeneratorTable = std::vector<GeneratorRow>;

const GeneratorTable &livello2Table();         // four-operation program, sums
const GeneratorTable &livelloTableUpDown();    // addition and subtraction program
const GeneratorTable &livelloTableUp();        // addition program
const GeneratorTable &livelloTableDown();      // subtraction program
const GeneratorTable &livello1Table();         // every program with products

using numbers::Pair;
// Reseeds once per call, and before every attempt where the row says so.
using numbers::drawPair;

// Draws for the level (1-based) into firstNumber and secondNumber.
void drawInto(const GeneratorTable &table, int level, platform::Platform &platform, CurrentOperation &current);

} // namespace drill

namespace drill {

// The routines by their usual names: livello2 for the four-operation program's sums,
// livello1 for products in every program; livello is drawInto with the program's own table.
void livello2(int level, platform::Platform &platform, CurrentOperation &current);
void livello1(int level, platform::Platform &platform, CurrentOperation &current);

} // namespace drill
