// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Uniform values in [0, 1). Reseeding mixes a clock reading into the current state: it never
// restarts the sequence, so reseeding twice within one clock tick still gives fresh draws.
class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void reseed(double clockReading) = 0;
};

} // namespace platform
