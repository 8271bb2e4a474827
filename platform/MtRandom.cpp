#include "MtRandom.h"

#include <cstring>

namespace platform {

MtRandom::MtRandom()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    m_engine.seed(seq);
}

MtRandom::MtRandom(std::uint64_t seed) : m_engine(seed) {}

namespace {

// The splitmix64 finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

double MtRandom::next()
{
    // 53 random bits scaled into [0, 1); generate_canonical may round up to 1.0.
    return static_cast<double>((m_engine() ^ m_key) >> 11) * 0x1.0p-53;
}

void MtRandom::reseed(double clockReading)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof clockReading);
    std::memcpy(&bits, &clockReading, sizeof bits);
    // The reading goes into a key over the running engine rather than into a new seed: the
    // sequence never restarts, so a whole sheet reseeded within one clock tick still varies,
    // and a reseed costs nanoseconds instead of a full state initialisation.
    m_key = mix(m_key ^ mix(bits) ^ m_engine());
}

} // namespace platform
