// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's plain core: one call of each generator row with the real random generator (the
// clock stands still, so the rows that reseed before every attempt reseed within one reading),
// and the texts one operation needs: its presentation and the completed log line.

#include "drill/DrillVariant.h"
#include "drill/Formatting.h"
#include "drill/Generators.h"

#include "platform/FastRandom.h"
#include "tests/support/Fakes.h"

#include <benchmark/benchmark.h>

namespace {

const drill::GeneratorTable *table(int index)
{
    const drill::GeneratorTable *tables[] = {&drill::livello2Table(), &drill::livelloTableUpDown(),
                                             &drill::livelloTableUp(), &drill::livelloTableDown(),
                                             &drill::livello1Table()};
    return tables[index];
}

const char *const tableNames[] = {"livello2", "livello tallyupdown", "livello tallyup", "livello tallydown",
                                  "livello1"};

void generatorRow(benchmark::State &state)
{
    const drill::GeneratorRow &row = table(int(state.range(0)))->at(std::size_t(state.range(1) - 1));
    platform::testing::FakePlatform fakes;
    platform::FastRandom real(12345);
    platform::Platform machine = fakes.with(real);
    for (auto _ : state)
        benchmark::DoNotOptimize(drill::drawPair(row, machine));
    state.SetLabel(tableNames[state.range(0)]);
}

void generatorRows(benchmark::internal::Benchmark *b)
{
    for (int t = 0; t < 5; ++t)
        for (int level = 1; level <= int(table(t)->size()); ++level)
            b->Args({t, level});
}

void presentation(benchmark::State &state)
{
    const drill::DrillVariant &v = drill::drillVariant(shell::Program(state.range(0)));
    int type = 0;
    for (auto _ : state) {
        const drill::CatalogueEntry &entry = drill::entryForType(v, type % int(v.numbering.size()) + 1);
        benchmark::DoNotOptimize(drill::present(v, entry, 7, 5));
        ++type;
    }
}

void logLine(benchmark::State &state)
{
    const drill::DrillVariant &v = drill::drillVariant(shell::Program(state.range(0)));
    const QString answer = QStringLiteral("12");
    for (auto _ : state) {
        const QString partial = drill::signPositionText(4);
        benchmark::DoNotOptimize(drill::logLineTail(v, answer, drill::isRight(v.comparison, answer, 12), 4, partial));
    }
}

} // namespace

BENCHMARK(generatorRow)->Apply(generatorRows);
BENCHMARK(presentation)->DenseRange(0, 6);
BENCHMARK(logLine)->DenseRange(0, 6);
BENCHMARK_MAIN();
