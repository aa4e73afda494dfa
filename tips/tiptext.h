// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/tipwindow.h"
#include "tips/windowsystem.h"

#include <QString>

#include <cstdint>

namespace zv {

// The tip for a tag, matched exactly and case-sensitively; empty for any other tag.
QString tipForTag(const QString &tag);

// The tip text for a control while the pointer is at (x, y) in screen pixels; empty when it
// has none, also when its Tag cannot be read. The position is not used by the table.
QString TipText(WindowSystem &windows, ControlRef control, std::int32_t x, std::int32_t y);

// Fills, sizes and places the tip window beside the pointer and shows it without taking the
// activation. Returns whether a tip is now shown; with no text the window stays hidden.
bool ShowTip(WindowSystem &windows, TipWindow &tip, ControlRef control, std::int32_t x,
             std::int32_t y);

} // namespace zv
