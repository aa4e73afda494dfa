#include "windowhints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>

namespace zv {

void restrictWindowFunctions(QWidget *window, WindowFunctions functions)
{
    // Other platform plugins (offscreen among them) may offer an X11 interface of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;

    enum : std::uint32_t {
        HintFunctions = 1,
        HintDecorations = 2,
        FuncMove = 4,
        FuncMinimize = 8,
        FuncClose = 32,
        DecorBorder = 2,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimize = 32,
    };
    const bool full = functions == WindowFunctions::MoveMinimizeClose;
    const std::uint32_t hints[5] = {HintFunctions | HintDecorations,
                                    full ? FuncMove | FuncMinimize | FuncClose : std::uint32_t{FuncMove},
                                    full ? DecorBorder | DecorTitle | DecorMenu | DecorMinimize
                                         : DecorBorder | DecorTitle,
                                    0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom->atom, atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}

} // namespace zv
