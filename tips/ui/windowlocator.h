// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <memory>
#include <optional>

class QWidget;

namespace zv {

// One of our top-level windows and a point inside it, in the window's own logical pixels.
struct WindowPoint
{
    QWidget *window = nullptr;
    QPoint local;
};

// Where the pointer is and which of our top-level windows lies under a screen point. The tips
// ask this of the display server where they can: the toolkit's idea of where a window stands
// goes stale under window managers that reparent a window and move its frame without telling
// it, and then every control would be found a decoration's height away from the pointer.
class WindowLocator
{
public:
    virtual ~WindowLocator() = default;

    // The pointer position on the screen, in logical pixels.
    virtual QPoint cursorPos() = 0;
    // No window when the point lies over another program's window or the desktop.
    virtual std::optional<WindowPoint> windowAt(QPoint global) = 0;
};

// The toolkit's own view: right wherever the toolkit knows its windows' positions (the offscreen
// platform, and Wayland, where pointer and windows share the same client-side coordinates).
class ToolkitWindowLocator : public WindowLocator
{
public:
    // A Wayland client learns nothing of the pointer once it has left the client's windows, so
    // the last position stays; there the window must also have the pointer (enter and leave).
    enum class Pointer { FromPosition, MustBeInside };
    explicit ToolkitWindowLocator(Pointer pointer = Pointer::FromPosition) : m_pointer(pointer) {}

    QPoint cursorPos() override;
    std::optional<WindowPoint> windowAt(QPoint global) override;

private:
    Pointer m_pointer;
};

// The X server's view on the X11 platform, the toolkit's view elsewhere.
std::unique_ptr<WindowLocator> makeWindowLocator();

} // namespace zv
