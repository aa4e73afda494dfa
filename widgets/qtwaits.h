// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/waits.h"

namespace zv {

// The rules' waits in the window's event loop: the window paints and its timers run, and the
// command under way refuses every other, or holds a close until it has ended.
class QtWaits : public Waits
{
public:
    bool retry(const std::function<bool()> &attempt, int boundMs) override;
    // On a thread of its own, so that an fsync on a loaded disk costs the window no frame.
    void aside(const std::function<void()> &work) override;
};

} // namespace zv
