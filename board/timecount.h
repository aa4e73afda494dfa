// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

namespace zv {

// A time in seconds as the translations count it for their plural forms, which Qt counts in
// whole numbers. A whole number of seconds counts as itself. A time with a fraction ("12.5") has
// a message of its own, counted by its whole part: French and Portuguese say "1,5 seconde" but
// "2,5 secondes", while German, Polish and Russian give every count the one form a fraction
// takes ("1,5 Sekunden", "1,5 sekundy", "1,5 секунды").
struct TimeCount
{
    int count;
    bool fraction;
};

// From a time in ten-thousandths of a second, the unit the game's times are kept in. A count
// past what an int holds keeps its last six digits above a million, which is all the plural
// rules look at.
constexpr TimeCount timeCount(std::int64_t tenThousandths)
{
    constexpr std::int64_t Scale = 10000;
    const std::uint64_t units = tenThousandths < 0 ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                                   : static_cast<std::uint64_t>(tenThousandths);
    std::uint64_t whole = units / Scale;
    if (whole > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        whole = whole % 1000000 + 1000000;
    return {static_cast<int>(whole), units % Scale != 0};
}

} // namespace zv
