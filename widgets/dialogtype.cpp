// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogtype.h"

#include "widgets/xcbreply.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zv {

namespace {

using xcb::internAtom;
using xcb::Reply;

// A window's one-window property (_NET_SUPPORTING_WM_CHECK), or none.
xcb_window_t windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// The name the window manager gives itself on its check window, as EWMH asks it to.
QByteArray managerName(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t own = windowProperty(connection, root, check);
    if (own == XCB_WINDOW_NONE || windowProperty(connection, own, check) != own)
        return {};
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, own, internAtom(connection, "_NET_WM_NAME"),
                                     internAtom(connection, "UTF8_STRING"), 0, 64), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The X connection, and whether the window manager that manages the window is `name`.
xcb_connection_t *managedBy(QWidget *window, const char *name)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window->winId())), nullptr));
    return geometry && managerName(connection, geometry->root) == name ? connection : nullptr;
}

} // namespace

void keepPlaceAsked(QWidget *box)
{
    if (managedBy(box, "Weston WM"))
        box->windowHandle()->setTransientParent(nullptr);
}

void declareWithoutMinimize(QWidget *dialog)
{
    xcb_connection_t *connection = managedBy(dialog, "KWin");
    if (!connection)
        return;
    const auto window = static_cast<xcb_window_t>(dialog->winId());
    const xcb_atom_t types[] = {internAtom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                internAtom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, internAtom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(connection);
}

} // namespace zv
