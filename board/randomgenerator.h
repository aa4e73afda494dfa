// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/random.h"

#include <cstdint>
#include <optional>
#include <random>

namespace zv {

// The game's real source of chance: the standard 64-bit Mersenne Twister. A reseed replaces the
// state with one seeded from the running engine's next draw and the number given together, never
// from the number alone, so the many reseeds with one reading of a coarse clock still give fresh
// draws. A reseed with the number last folded in brings nothing
// new and is skipped: seeding the engine rebuilds its whole state, and the computer's random
// move reseeds before each of its tries with a clock that has not moved meanwhile.
class RandomGenerator : public Random
{
public:
    // Starts from an unpredictable state.
    RandomGenerator();
    // Starts from a given state, for reproducible sequences.
    explicit RandomGenerator(std::uint64_t state);

    void randomize(double seed) override;
    double rnd() override;

    // The top 53 bits as a double in [0, 1); all 64 bits would round up to 1.0.
    static constexpr double unitFromBits(std::uint64_t bits)
    {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 m_engine;
    std::optional<std::uint64_t> m_lastSeed;
};

} // namespace zv
