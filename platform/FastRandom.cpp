// SPDX-License-Identifier: GPL-3.0-or-later
#include "FastRandom.h"

#include <cstring>
#include <random>

namespace platform {

namespace {

std::uint64_t splitmix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

FastRandom::FastRandom()
{
    std::random_device device;
    std::uint64_t seed = (std::uint64_t(device()) << 32) ^ device();
    for (std::uint64_t &word : m_state)
        word = splitmix64(seed);
}

FastRandom::FastRandom(std::uint64_t seed)
{
    for (std::uint64_t &word : m_state)
        word = splitmix64(seed);
}

std::uint64_t FastRandom::nextBits()
{
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

double FastRandom::next()
{
    // 53 random bits scaled into [0, 1); never 1.0.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

void FastRandom::reseed(double clockReading)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof clockReading);
    std::memcpy(&bits, &clockReading, sizeof bits);
    // The reading is mixed into the running state rather than made a new seed: the sequence
    // never restarts, so a whole sheet reseeded within one clock tick still varies.
    std::uint64_t mix = bits ^ nextBits();
    for (std::uint64_t &word : m_state)
        word ^= splitmix64(mix);
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 1; // the one state the generator cannot leave
}

} // namespace platform
