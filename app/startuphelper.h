// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pthread.h>
#include <sched.h>

namespace zv {

// Does on a helper thread, while the main thread builds the window, two things of Qt's start-up
// the main thread would otherwise stop for, in the order it comes to them:
// - the image format plugins: the menu bar's constructor gives its overflow button the style's
//   icon, whose files Qt reads by asking every image plugin whether it reads them, loading each
//   from disk; the game's own pictures need none;
// - the session bus: Qt's accessibility bridge asks the bus, as the window takes shape, whether
//   a screen reader's bus is there, and most of that question is connecting to the bus.
// The main thread then finds them done, or waits for the rest, and goes on as it would without
// the helper: the bridge still asks its question, so a screen reader, running or started later,
// hears the game; the boxes' icons come from the same plugins.
//
// Make one right after the application object; it waits for the helper when it goes. Only on
// the platforms that show a window (X11, Wayland); where no thread can be started, the main
// thread does both itself, when it comes to them.
class StartUpHelper
{
public:
    StartUpHelper();
    ~StartUpHelper();

    StartUpHelper(const StartUpHelper &) = delete;
    StartUpHelper &operator=(const StartUpHelper &) = delete;

private:
    pthread_t m_helper{};
    cpu_set_t m_processMask{}; // the main thread's processors, as the helper's lasting work gets them
    bool m_running = false;
};

} // namespace zv
