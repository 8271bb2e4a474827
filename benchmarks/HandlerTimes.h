// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timing that the handler benchmarks share: each handler with the repaint it causes and
// what that posts in turn, and the mean, the 99th percentile and the slowest of each kind.

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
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

} // namespace bench
