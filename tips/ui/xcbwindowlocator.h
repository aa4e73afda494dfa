// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/ui/windowlocator.h"

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

namespace zv {

// The X server's own answer: the top-level window under the pointer as the server's pointer
// sprite sees it, and the point inside it as the server's window geometry places it. Right under
// every window manager, and under XWayland also when the pointer has left for a Wayland surface
// (the server then keeps a stale position but puts the sprite on the root window).
class XcbWindowLocator : public WindowLocator
{
public:
    XcbWindowLocator(xcb_connection_t *connection, xcb_window_t root);
    // Over the application's own X connection; null when there is none.
    static std::unique_ptr<XcbWindowLocator> forApplication();

    QPoint cursorPos() override;
    std::optional<WindowPoint> windowAt(QPoint global) override;

private:
    // The child of the root window that holds `window`: its window manager frame, or the window
    // itself when nobody reparented it; 0 when the server does not know the window.
    xcb_window_t rootChildOf(xcb_window_t window);
    // The root child under a screen point, given in logical and in device pixels.
    xcb_window_t rootChildAt(QPoint global, QPoint device);
    static qreal scale();

    // A pointer reply: where the pointer is, in logical pixels, and the root child under it.
    struct PointerReading
    {
        QPoint global;
        xcb_window_t child = XCB_WINDOW_NONE;
        bool sameScreen = false;
        std::chrono::steady_clock::time_point taken;
    };
    std::optional<PointerReading> readPointer();
    // The last one asked for the pointer's position: a lookup of the same point right after it
    // (the tips ask where the pointer is, then what lies there) takes its window from it
    // instead of asking again.
    std::optional<PointerReading> m_reading;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

} // namespace zv
