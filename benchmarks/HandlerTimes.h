// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timing that the handler benchmarks share: each handler with the repaint it causes and
// what that posts in turn, and the mean, the 99th percentile and the slowest of each kind.

#include "platform/QtPrinter.h"
#include "shell/Application.h"
#include "tests/support/ProgramRun.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Times
{
    std::vector<double> samples;
    void add(double us) { samples.push_back(us); }
    double mean() const { return std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size()); }
    double slowest() const { return *std::max_element(samples.begin(), samples.end()); }
    // The nearest-rank percentile: of a hundred handlers, the one that only one is slower than.
    double percentile(double p) const
    {
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = std::size_t(std::ceil(p / 100.0 * double(sorted.size())));
        return sorted[std::max<std::size_t>(rank, 1) - 1];
    }
};

inline double micros(Clock::duration span)
{
    return std::chrono::duration<double, std::micro>(span).count();
}

// The repaint a handler asked for, and what that posts in turn: a window made active again
// starts its work and repaints one pass of the event loop later.
inline void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

template <typename F> double timed(F &&handler)
{
    const auto start = Clock::now();
    handler();
    settle();
    return micros(Clock::now() - start);
}

// Each kind's mean, 99th percentile and slowest, as the benchmark's counters.
inline void report(benchmark::State &state, const std::map<std::string, Times> &times)
{
    for (const auto &[kind, t] : times) {
        state.counters[kind + " mean us"] = t.mean();
        state.counters[kind + " p99 us"] = t.percentile(99);
        state.counters[kind + " slowest us"] = t.slowest();
    }
}

// main() of a handler benchmark: one benchmark for each program of the family, in its real
// windows, painted as the programs paint (their fonts and their style).
inline int runForEachProgram(int argc, char *argv[], shell::Family family, const std::string &title,
                             void (*bench)(benchmark::State &, shell::Program))
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    const std::vector<shell::Program> programs = support::programsOf(family);
    platform::installFontSubstitutes();
    shell::prepareApplication(shell::variant(programs.front()));
    benchmark::Initialize(&argc, argv);
    for (shell::Program p : programs)
        benchmark::RegisterBenchmark((title + "/" + shell::variant(p).name.toStdString()).c_str(), bench, p)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
