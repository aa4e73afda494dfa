// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/tipwindow.h"
#include "tips/windowsystem.h"

#include <cstdint>
#include <optional>

namespace zv {

// The engine's variables, one set for the whole program.
struct TipState
{
    std::int16_t IdleDelay = 1000;
    std::int16_t TrackDelay = 50;
    WindowHandle LastPointerWindow = 0;
};

// Decides when a hover tip shows and when it goes by polling the window system on every tick
// of the tip timer, so the forms whose controls get tips need no code of their own.
class TipEngine
{
public:
    static constexpr std::int16_t DefaultIdleDelay = 1000;
    static constexpr std::int16_t DefaultTrackDelay = 50;
    static constexpr std::int16_t MinDelay = 20;
    static constexpr std::int16_t MaxDelay = 5000;

    TipEngine(WindowSystem &windows, TipWindow &tip);

    const TipState &state() const { return m_state; }

    // Delays in milliseconds; one outside 20..5000 is replaced by its default.
    void StartTips(std::int16_t idleDelay, std::int16_t trackDelay);
    // The tip timer's tick.
    void PollTip();
    // The game calls neither (the tips run from the main window's load to the end); they stay,
    // with their tests, as the rest of the tips module's operations do.
    void StopTips();
    void UnloadTips();
    bool IsMdiParent(FormRef form);

private:
    std::optional<ControlRef> findControl(FormRef form, WindowHandle pointerWindow);

    WindowSystem &m_windows;
    TipWindow &m_tip;
    TipState m_state;
};

} // namespace zv
