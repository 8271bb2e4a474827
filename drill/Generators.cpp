// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generators.h"

#include "platform/Platform.h"

#include <stdexcept>

namespace drill {

namespace {

GeneratorRow sum(int offsetA, int spanA, int offsetB, int spanB, int min, int max, bool everyAttempt = false)
{
    return {offsetA, spanA, offsetB, spanB, Combine::Sum, min, max, everyAttempt};
}

GeneratorRow product(int offset, int span, int min, int max, bool everyAttempt = false)
{
    return {offset, span, offset, span, Combine::Product, min, max, everyAttempt};
}

// "not above n" is written as the range 0 to n: no pair here can fall below 0.
constexpr bool everyAttempt = true;

int draw(int offset, int span, platform::Random &random)
{
    return offset + int(span * random.next());
}

} // namespace

bool GeneratorRow::accepts(int a, int b) const
{
    const int value = combine == Combine::Sum ? a + b : a * b;
    return value >= acceptMin && value <= acceptMax;
}

const GeneratorTable &livello2Table()
{
    static const GeneratorTable table{
        sum(1, 20, 1, 20, 0, 30),
        sum(10, 30, 10, 30, 30, 60, everyAttempt),
        sum(20, 60, 20, 60, 60, 90),
        sum(20, 90, 20, 90, 0, 90),
    };
    return table;
}

const GeneratorTable &livelloTableUpDown()
{
    static const GeneratorTable table{
        sum(1, 10, 0, 10, 0, 10),
        sum(1, 10, 0, 10, 0, 20, everyAttempt),
        sum(1, 20, 0, 20, 10, 30),
        sum(5, 15, 5, 15, 10, 40),
        sum(20, 40, 20, 40, 40, 98),
        sum(5, 45, 5, 45, 10, 98),
    };
    return table;
}

const GeneratorTable &livelloTableUp()
{
    static const GeneratorTable table{
        sum(1, 10, 0, 10, 0, 10),
        sum(1, 20, 0, 20, 0, 20),
        sum(1, 30, 0, 30, 10, 30),
        sum(5, 15, 5, 15, 10, 40),
        sum(20, 40, 20, 40, 40, 98),
        sum(5, 45, 5, 45, 20, 98),
    };
    return table;
}

const GeneratorTable &livelloTableDown()
{
    static const GeneratorTable table{
        sum(1, 10, 0, 10, 0, 10),
        sum(1, 10, 0, 10, 0, 10, everyAttempt),
        sum(1, 20, 0, 20, 10, 20),
        sum(5, 15, 5, 15, 10, 40),
        sum(20, 40, 20, 40, 40, 90),
        sum(5, 45, 5, 45, 10, 99),
    };
    return table;
}

const GeneratorTable &livello1Table()
{
    static const GeneratorTable table{
        product(1, 10, 0, 30),
        product(5, 10, 30, 60, everyAttempt),
        product(5, 15, 60, 98),
        product(5, 15, 0, 98),
    };
    return table;
}

Pair drawPair(const GeneratorRow &row, platform::Platform &platform)
{
    platform.reseedFromClock();
    Pair pair;
    do {
        if (row.reseedEveryAttempt)
            platform.reseedFromClock();
        pair.a = draw(row.offsetA, row.spanA, platform.random);
        pair.b = draw(row.offsetB, row.spanB, platform.random);
    } while (!row.accepts(pair.a, pair.b));
    return pair;
}

void drawInto(const GeneratorTable &table, int level, platform::Platform &platform, CurrentOperation &current)
{
    if (level < 1 || level > int(table.size()))
        throw std::out_of_range("drawInto: no such range level");
    const Pair pair = drawPair(table[std::size_t(level - 1)], platform);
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
