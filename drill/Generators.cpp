// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generators.h"

#include "platform/Platform.h"

#include <stdexcept>

namespace drill {

namespace {

// "not above n" is written as the range 0 to n: no pair here can fall below 0.
using numbers::everyAttempt;
using numbers::productRule;
using numbers::sumRule;

} // namespace

// Holds the number ranges for each difficulty level and draws an operand pair from the chosen row.
// livello2 and livello1 pass their fixed tables to drawInto, which checks the level, hands the row
// to drawPair and stores the pair in the CurrentOperation. Each table is a function-local static,
// built on the first call and shared by reference afterwards. Its row count is also the highest
// level it accepts.
const GeneratorTable &livello2Table()
{
    static const GeneratorTable table{
        sumRule(1, 20, 1, 20, 0, 30),
        sumRule(10, 30, 10, 30, 30, 60, everyAttempt),
        sumRule(20, 60, 20, 60, 60, 90),
        sumRule(20, 90, 20, 90, 0, 90),
    };
    return table;
}

const GeneratorTable &livelloTableUpDown()
{
    static const GeneratorTable table{
        sumRule(1, 10, 0, 10, 0, 10),
        sumRule(1, 10, 0, 10, 0, 20, everyAttempt),
        sumRule(1, 20, 0, 20, 10, 30),
        sumRule(5, 15, 5, 15, 10, 40),
        sumRule(20, 40, 20, 40, 40, 98),
        sumRule(5, 45, 5, 45, 10, 98),
    };
    return table;
}

// Matches livelloTableUpDown at levels 1, 4 and 5; levels 2, 3 and 6 differ.
const GeneratorTable &livelloTableUp()
{
    static const GeneratorTable table{
        sumRule(1, 10, 0, 10, 0, 10),
        sumRule(1, 20, 0, 20, 0, 20),
        sumRule(1, 30, 0, 30, 10, 30),
        sumRule(5, 15, 5, 15, 10, 40),
        sumRule(20, 40, 20, 40, 40, 98),
        sumRule(5, 45, 5, 45, 20, 98),
    };
    return table;
}

// Level 2 repeats the ranges of level 1 and differs only in everyAttempt, the reseeding before
// every attempt.
const GeneratorTable &livelloTableDown()
{
    static const GeneratorTable table{
        sumRule(1, 10, 0, 10, 0, 10),
        sumRule(1, 10, 0, 10, 0, 10, everyAttempt),
        sumRule(1, 20, 0, 20, 10, 20),
        sumRule(5, 15, 5, 15, 10, 40),
        sumRule(20, 40, 20, 40, 40, 90),
        sumRule(5, 45, 5, 45, 10, 99),
    };
    return table;
}

const GeneratorTable &livello1Table()
{
    static const GeneratorTable table{
        productRule(1, 10, 0, 30),
        productRule(5, 10, 30, 60, everyAttempt),
        productRule(5, 15, 60, 98),
        productRule(5, 15, 0, 98),
    };
    return table;
}

void drawInto(const GeneratorTable &table, int level, platform::Platform &platform, CurrentOperation &current)
{
    // Must come before the cast, which would turn level 0 into a huge index. The limit follows the
    // table: level 5 is valid for livelloTableUp but throws for livello2Table.
    if (level < 1 || level > int(table.size()))
        throw std::out_of_range("drawInto: no such range level");
    const Pair pair = drawPair(table[std::size_t(level - 1)], platform);
    // Only the pair is replaced; operationType and expectedAnswer are left as they were.
    current.firstNumber = pair.a;
    current.secondNumber = pair.b;
}

} // namespace drill

namespace drill {

void livello2(int level, platform::Platform &platform, CurrentOperation &current)
{
    drawInto(livello2Table(), level, platform, current);
}

void livello1(int level, platform::Platform &platform, CurrentOperation &current)
{
    drawInto(livello1Table(), level, platform, current);
}

} // namespace drill
