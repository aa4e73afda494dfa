// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/xcbwindowlocator.h"

#include "tips/tipengine.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zv {

namespace {

template<typename Reply>
struct Freed
{
    Reply *reply;
    ~Freed() { std::free(reply); }
    Reply *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

template<typename Reply>
Freed<Reply> take(Reply *reply)
{
    return Freed<Reply>{reply};
}

} // namespace

XcbWindowLocator::XcbWindowLocator(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
}

std::unique_ptr<XcbWindowLocator> XcbWindowLocator::forApplication()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    // Qt puts all its windows on the default screen, the first of the display.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::make_unique<XcbWindowLocator>(connection, screen->root);
}

qreal XcbWindowLocator::scale()
{
    // Qt scales every screen by the same factor; the server counts device pixels.
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->devicePixelRatio() : 1.0;
}

std::optional<XcbWindowLocator::PointerReading> XcbWindowLocator::readPointer()
{
    auto pointer = take(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    if (!pointer)
        return std::nullopt;
    const qreal factor = scale();
    return PointerReading{QPoint(static_cast<int>(std::lround(pointer->root_x / factor)),
                                 static_cast<int>(std::lround(pointer->root_y / factor))),
                          pointer->child, pointer->same_screen != 0, std::chrono::steady_clock::now()};
}

QPoint XcbWindowLocator::cursorPos()
{
    m_reading = readPointer();
    return m_reading ? m_reading->global : QPoint();
}

xcb_window_t XcbWindowLocator::rootChildAt(QPoint global, QPoint device)
{
    // A reading serves one lookup, and only of this very moment: the poll's second question
    // within the same pass, never a later one after windows may have moved.
    // Half the tip timer's shortest interval: a reading this old is from an earlier pass.
    constexpr std::chrono::milliseconds ReadingLasts(TipEngine::MinDelay / 2);
    std::optional<PointerReading> reading = std::exchange(m_reading, std::nullopt);
    if (!reading || !reading->sameScreen || reading->global != global
        || std::chrono::steady_clock::now() - reading->taken >= ReadingLasts)
        reading = readPointer();
    if (reading && reading->sameScreen && reading->global == global)
        // The point is where the pointer is: the sprite knows best what lies there.
        return reading->child;
    auto translated = take(xcb_translate_coordinates_reply(
        m_connection,
        xcb_translate_coordinates(m_connection, m_root, m_root, static_cast<int16_t>(device.x()),
                                  static_cast<int16_t>(device.y())),
        nullptr));
    return translated ? translated->child : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_window_t XcbWindowLocator::rootChildOf(xcb_window_t window)
{
    // Window managers nest a client a level or two deep; a bound keeps a broken tree harmless.
    for (int depth = 0; depth < 16 && window != XCB_WINDOW_NONE; ++depth) {
        auto tree = take(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == m_root)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

std::optional<WindowPoint> XcbWindowLocator::windowAt(QPoint global)
{
    const qreal factor = scale();
    const QPoint device(static_cast<int>(std::lround(global.x() * factor)),
                        static_cast<int>(std::lround(global.y() * factor)));
    const xcb_window_t top = rootChildAt(global, device);
    if (top == XCB_WINDOW_NONE)
        return std::nullopt;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only windows that exist on the server; asking winId() would create the others.
        const auto id = static_cast<xcb_window_t>(window->internalWinId());
        if (!window->isVisible() || id == XCB_WINDOW_NONE || rootChildOf(id) != top)
            continue;
        auto inside = take(xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, m_root, id, static_cast<int16_t>(device.x()),
                                      static_cast<int16_t>(device.y())),
            nullptr));
        if (!inside)
            return std::nullopt;
        return WindowPoint{window, QPoint(static_cast<int>(std::floor(inside->dst_x / factor)),
                                          static_cast<int>(std::floor(inside->dst_y / factor)))};
    }
    return std::nullopt;
}

} // namespace zv
