// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Random.h"

namespace platform {
struct Platform;
} // namespace platform

namespace numbers {

enum class Combine { Sum, Difference, Product };

// The rejection loops call accepts and drawNumber thousands of times for one sheet; they are
// inline because the position-independent build never inlines a function it could interpose.

// a = offsetA + int(spanA r), b = offsetB + int(spanB r), accepted when the sum, difference
// or product lies in [acceptMin, acceptMax].
struct PairRule
{
    int offsetA = 0;
    int spanA = 0;
    int offsetB = 0;
    int spanB = 0;
    Combine combine = Combine::Sum;
    int acceptMin = 0;
    int acceptMax = 0;
    bool reseedEveryAttempt = false;

    bool accepts(int a, int b) const
    {
        const long long value = combine == Combine::Sum          ? 0LL + a + b
                                : combine == Combine::Difference ? 0LL + a - b
                                                                 : 1LL * a * b;
        return value >= acceptMin && value <= acceptMax;
    }
};

// The last argument of the two below: reseed before every attempt.
inline constexpr bool everyAttempt = true;

PairRule sumRule(int offsetA, int spanA, int offsetB, int spanB, int min, int max, bool everyAttempt = false);
// Both factors drawn alike.
PairRule productRule(int offset, int span, int min, int max, bool everyAttempt = false);

struct Pair
{
    int a = 0;
    int b = 0;
};

// offset + int(span r): one of the span numbers from offset on.
inline int drawNumber(platform::Random &random, int span, int offset = 0)
{
    return offset + int(span * random.next());
}

// Rejection sampling without an attempt limit, a before b in every attempt; reseeds before
// every attempt where the rule says so, and never otherwise. Reseeding mixes into the state,
// so a clock that does not move still gives fresh attempts.
Pair drawAccepted(const PairRule &rule, platform::Platform &platform);
// Reseeds once, then drawAccepted.
Pair drawPair(const PairRule &rule, platform::Platform &platform);

} // namespace numbers
