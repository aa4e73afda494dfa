// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/windowsystem.h"

#include <QString>

#include <cstdint>

namespace zv {

// The tip window as the tip logic drives it: its auto-sized label, its place, and the tip
// timer that sits on it. Sizes and places are in twips.
class TipWindow
{
public:
    virtual ~TipWindow() = default;

    // 0 while the tip window is not loaded.
    virtual WindowHandle handle() = 0;
    virtual void hide() = 0;
    // The window stays above the other windows of the program once shown.
    virtual void bringToFront() = 0;
    virtual void move(float left, float top, float width, float height) = 0;

    // The label sizes itself to its text: one line with word wrap off; with word wrap on it
    // keeps its width and grows downwards.
    virtual void setLabelWordWrap(bool on) = 0;
    virtual void setLabelCaption(const QString &text) = 0;
    virtual void setLabelWidth(float width) = 0;
    virtual float labelWidth() = 0;
    virtual float labelHeight() = 0;

    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setTimerInterval(std::int16_t milliseconds) = 0;

    // Destroys the window; loading it again is the caller's business.
    virtual void unload() = 0;
};

} // namespace zv
