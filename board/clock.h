// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/date.h"

#include <functional>
#include <memory>

namespace zv {

// A repeating timer as the window drives it: started, stopped, and ticking in between.
class Ticker
{
public:
    virtual ~Ticker() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The time of day, the date and the game's beat, from the system or from a test.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, single precision, with the fraction of a second.
    virtual float secondsSinceMidnight() = 0;
    virtual Date today() = 0;
    // A timer that calls onTick every intervalMs while it runs; it is stopped until started.
    virtual std::unique_ptr<Ticker> timer(int intervalMs, std::function<void()> onTick) = 0;
};

} // namespace zv
