// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency.h"

#include <limits>

namespace zv {

QString Currency::toString() const
{
    const bool negative = m_units < 0;
    // Work in unsigned so that the most negative value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(m_units)
                                             : static_cast<std::uint64_t>(m_units);
    QString text = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        // Padding keeps the leading zeros of the fraction: 10500 units leave 500, which becomes
        // "0500" and then "05", giving "1.05".
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<Currency> Currency::parse(QStringView text)
{
    const auto isDigitAt = [text](qsizetype i) {
        return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    };
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // Accumulate the magnitude in ten-thousandths; the limit is one past the largest positive
    // value so that the most negative value can still be read.
    constexpr std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1;
    std::uint64_t whole = 0;
    int digits = 0;
    for (; isDigitAt(at); ++at, ++digits) {
        whole = whole * 10 + static_cast<std::uint64_t>(text[at].unicode() - '0');
        // Checking after each digit keeps the next multiplication, and the later scaling by 10000,
        // from wrapping round.
        if (whole > limit / Scale)
            return std::nullopt;
    }
    std::uint64_t fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (at < text.size() && text[at] == QLatin1Char('.')) {
        for (++at; isDigitAt(at); ++at, ++digits) {
            const int digit = text[at].unicode() - '0';
            if (places < 4) {
                fraction = fraction * 10 + static_cast<std::uint64_t>(digit);
                ++places;
            } else if (places == 4) {
                // Only the fifth decimal decides the rounding; later ones are still consumed so
                // that the end check passes.
                roundUp = digit >= 5;
                ++places;
            }
        }
    }
    // Digits on either side of the point count, so "5." and ".5" are read while "." and "-" are
    // refused.
    if (digits == 0 || at != text.size())
        return std::nullopt;
    for (; places < 4; ++places)
        fraction *= 10;
    // Rounding may carry into the whole part: "0.99995" gives 9999 + 1 = 10000 units, exactly 1.
    const std::uint64_t magnitude = whole * Scale + fraction + (roundUp ? 1 : 0);
    if (magnitude > limit || (!negative && magnitude == limit))
        return std::nullopt;
    const std::int64_t units = negative ? static_cast<std::int64_t>(0 - magnitude)
                                        : static_cast<std::int64_t>(magnitude);
    return Currency(units);
}

} // namespace zv
