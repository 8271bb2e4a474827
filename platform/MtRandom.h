#pragma once

#include "Random.h"

#include <cstdint>
#include <random>

namespace platform {

class MtRandom final : public Random
{
public:
    MtRandom();                            // seeded from the system's entropy source
    explicit MtRandom(std::uint64_t seed); // reproducible runs
    double next() override;
    void reseed(double clockReading) override;

private:
    std::mt19937_64 m_engine;
    std::uint64_t m_key = 0; // what the reseeds have mixed in so far
};

} // namespace platform
