// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

#include <array>
#include <cstdint>

namespace platform {

// xoshiro256** (Blackman and Vigna), seeded through splitmix64 as its authors advise: a
// well-known generator of good quality at about a nanosecond a draw, which matters when a
// worksheet's rejection sampling draws thousands of numbers and a pupil waits for the sheet.
class FastRandom final : public Random
{
public:
    FastRandom();                            // seeded from the system's entropy source
    explicit FastRandom(std::uint64_t seed); // reproducible runs
    double next() override;
    void reseed(double clockReading) override;

private:
    std::uint64_t nextBits();
    std::array<std::uint64_t, 4> m_state{};
};

} // namespace platform
