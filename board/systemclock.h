// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/clock.h"

namespace zv {

// The time of day and the date from the system, and its timers from Qt's event loop.
class SystemClock : public Clock
{
public:
    float secondsSinceMidnight() override;
    Date today() override;
    std::unique_ptr<Ticker> timer(int intervalMs, std::function<void()> onTick) override;
};

} // namespace zv
