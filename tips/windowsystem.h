// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// A window handle: every form and windowed control has one; 0 is no window.
using WindowHandle = std::uint32_t;
// The thread that created a window; 0 for no window.
using ThreadId = std::uint32_t;

inline constexpr int GW_CHILD = 5;
inline constexpr int SW_SHOWNOACTIVATE = 4;

// A position on the screen, in screen pixels.
struct ScreenPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A form of the program, named by its window handle; a null handle is no form.
struct FormRef
{
    WindowHandle hWnd = 0;
    explicit operator bool() const { return hWnd != 0; }
    friend bool operator==(FormRef, FormRef) = default;
};

// Control number `index` in a form's control list.
struct ControlRef
{
    FormRef form;
    int index = -1;
    friend bool operator==(ControlRef, ControlRef) = default;
};

// The screen in twips, with the factors that turn pixels into twips.
struct ScreenMetrics
{
    float Width = 0.0f;
    float Height = 0.0f;
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
};

// What the hover tips ask of the window system and the windowing toolkit. The tips decide
// everything from these answers, so a scripted implementation can drive them tick by tick.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // The window-system functions, under their usual names.
    virtual ScreenPoint GetCursorPos() = 0;
    // The innermost visible window at a screen point.
    virtual WindowHandle WindowFromPoint(ScreenPoint point) = 0;
    // The active window of our thread; 0 while the program is not the active application.
    virtual WindowHandle GetActiveWindow() = 0;
    // Asked without the process id; 0 for no window.
    virtual ThreadId GetWindowThreadProcessId(WindowHandle hWnd) = 0;
    // With GW_CHILD: the first child window, 0 when there is none.
    virtual WindowHandle GetWindow(WindowHandle hWnd, int command) = 0;
    // With SW_SHOWNOACTIVATE: shows the window without taking the activation. Returns whether
    // the window was visible before.
    virtual bool ShowWindow(WindowHandle hWnd, int command) = 0;

    // The toolkit's forms and controls.
    // The active form, or the form that owns the active window; no form when neither is one.
    virtual FormRef activeForm() = 0;
    // The loaded forms, in load order.
    virtual std::vector<FormRef> forms() = 0;
    // The game has no MDI form and no combo box; the engine asks all the same, as it keeps the
    // tips module's whole search and so serves any form.
    virtual bool isMdiForm(FormRef form) = 0;
    virtual bool isMdiChild(FormRef form) = 0;
    // An MDI form's active child form; no form when it has none.
    virtual FormRef activeMdiChild(FormRef form) = 0;
    // Fails when there is no such form.
    virtual std::optional<int> controlCount(FormRef form) = 0;
    // Fails for a windowless control (image, label, line, timer).
    virtual std::optional<WindowHandle> controlHandle(ControlRef control) = 0;
    // Fails for a control that has no Tag.
    virtual std::optional<QString> controlTag(ControlRef control) = 0;
    virtual bool isComboBox(ControlRef control) = 0;

    virtual ScreenMetrics screen() = 0;
};

} // namespace zv
