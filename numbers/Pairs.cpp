// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pairs.h"

#include "platform/Platform.h"

namespace numbers {

// Builds rules for random number pairs and draws pairs until one fits its rule.
PairRule sumRule(int offsetA, int spanA, int offsetB, int spanB, int min, int max, bool everyAttempt)
{
    return {offsetA, spanA, offsetB, spanB, Combine::Sum, min, max, everyAttempt};
}

PairRule productRule(int offset, int span, int min, int max, bool everyAttempt)
{
    return {offset, span, offset, span, Combine::Product, min, max, everyAttempt};
}

Pair drawAccepted(const PairRule &rule, platform::Platform &platform)
{
    Pair pair;
    // The accepted range must be reachable: two numbers from 1 to 9 add up to at most 18, so a
    // minimum of 19 would loop forever.
    do {
        if (rule.reseedEveryAttempt)
            platform.reseedFromClock();
        // Separate statements fix the order in which random numbers are used.
        pair.a = drawNumber(platform.random, rule.spanA, rule.offsetA);
        pair.b = drawNumber(platform.random, rule.spanB, rule.offsetB);
    } while (!rule.accepts(pair.a, pair.b));
    return pair;
}

Pair drawPair(const PairRule &rule, platform::Platform &platform)
{
    platform.reseedFromClock();
    return drawAccepted(rule, platform);
}

} // namespace numbers
