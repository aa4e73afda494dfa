// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latinkey.h"

#include <QKeyEvent>

#include <array>
#include <cstdint>

namespace zv {

namespace {

// The rows of letters as the usual Latin layout has them, by the keys' codes under X11 and
// Wayland alike (xkb's, the kernel's input codes plus 8), whatever layout is active.
struct LetterRow {
    std::uint32_t first;
    const char *letters;
};
constexpr std::array<LetterRow, 3> letterRows{{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

} // namespace

int latinKeyOf(const QKeyEvent &event)
{
    const std::uint32_t code = event.nativeScanCode();
    for (const LetterRow &row : letterRows) {
        for (std::uint32_t i = 0; row.letters[i] != '\0'; ++i) {
            if (code == row.first + i)
                return row.letters[i]; // Qt::Key_A to Qt::Key_Z are the upper-case letters' codes
        }
    }
    return 0;
}

} // namespace zv
