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

double MtRandom::next()
{
    // 53 random bits scaled into [0, 1); generate_canonical may round up to 1.0.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void MtRandom::reseed(double clockReading)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof clockReading);
    std::memcpy(&bits, &clockReading, sizeof bits);
    // Two outputs of the current state go into the new seed, so the same reading never
    // brings back an earlier sequence.
    const std::uint64_t a = m_engine();
    const std::uint64_t b = m_engine();
    std::seed_seq seq{std::uint32_t(a), std::uint32_t(a >> 32), std::uint32_t(b), std::uint32_t(b >> 32),
                      std::uint32_t(bits), std::uint32_t(bits >> 32)};
    m_engine.seed(seq);
}

} // namespace platform
