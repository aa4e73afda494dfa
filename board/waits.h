// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace zv {

// The waits the rules cannot shorten, another copy's lock and a slow disk, left to whoever runs
// the program's events: the rules run none of their own.
class Waits
{
public:
    virtual ~Waits() = default;
    // Calls attempt again now and then until it returns true, for at most boundMs; true when it
    // did.
    virtual bool retry(const std::function<bool()> &attempt, int boundMs) = 0;
    // Runs work where a slow disk cannot stall the window, and returns once it is done.
    virtual void aside(const std::function<void()> &work) = 0;
};

// Without a window: one more try, and the work done in place.
class WaitsInPlace : public Waits
{
public:
    bool retry(const std::function<bool()> &attempt, int) override { return attempt(); }
    void aside(const std::function<void()> &work) override { work(); }
};

} // namespace zv
