// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/windowlocator.h"

#include "tips/ui/xcbwindowlocator.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace zv {

QPoint ToolkitWindowLocator::cursorPos()
{
    return QCursor::pos();
}

std::optional<WindowPoint> ToolkitWindowLocator::windowAt(QPoint global)
{
    QWidget *widget = QApplication::widgetAt(global);
    if (!widget)
        return std::nullopt;
    QWidget *window = widget->window();
    // On Wayland this turns a leftover position into no window once the pointer has left.
    if (m_pointer == Pointer::MustBeInside && !window->underMouse())
        return std::nullopt;
    return WindowPoint{window, window->mapFromGlobal(global)};
}

std::unique_ptr<WindowLocator> makeWindowLocator()
{
    // The offscreen platform offers an X11 interface of its own, without an X server behind it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Without a usable X connection this is null, and the choice falls through to the
        // toolkit's locator, which then goes by position alone.
        if (auto x11 = XcbWindowLocator::forApplication())
            return x11;
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return std::make_unique<ToolkitWindowLocator>(ToolkitWindowLocator::Pointer::MustBeInside);
    return std::make_unique<ToolkitWindowLocator>();
}

} // namespace zv
