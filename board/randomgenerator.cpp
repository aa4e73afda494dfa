// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomgenerator.h"

#include <bit>

namespace zv {

RandomGenerator::RandomGenerator()
{
    std::random_device device;
    m_engine.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

RandomGenerator::RandomGenerator(std::uint64_t state) : m_engine(state)
{
}

void RandomGenerator::randomize(double seed)
{
    // The next draw of the running engine goes into the new seed with the number given. The
    // number folded in last brings nothing new: the engine runs on from where it is, never back.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
    if (m_lastSeed == bits)
        return;
    m_lastSeed = bits;
    m_engine.seed(m_engine() ^ (bits * 0x9E3779B97F4A7C15ull));
}

double RandomGenerator::rnd()
{
    return unitFromBits(m_engine());
}

} // namespace zv
