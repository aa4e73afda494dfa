// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace zv {

// A signed fixed-point decimal with four places, the way game times are stored and compared.
class Currency
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // A game time: ticks of 250 ms, so a quarter second is 2500 units.
    static constexpr Currency fromTicks(std::int16_t ticks) { return Currency(std::int64_t{ticks} * (Scale / 4)); }

    constexpr std::int64_t units() const { return m_units; }

    // Shortest decimal form: no trailing zeros, no decimal mark for whole numbers, "-" when negative.
    QString toString() const;
    // Reads a plain decimal such as "12.5", "-3" or ".25"; digits past the fourth place are
    // rounded half away from zero. Blanks, exponents and out-of-range values give nullopt.
    static std::optional<Currency> parse(QStringView text);

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

} // namespace zv
