// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The raw floor under the window figures: a plain xcb client that opens a top-level window of
// the bare window's size, names its process as Qt does (so the probe knows it as the started
// program's), and paints it in two colours at its first expose. No toolkit, no fonts, no
// plugins: what is left is exec, one connection and the window manager's map.
//
//   rawwindow WIDTH HEIGHT

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawwindow WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0 || width > 10000 || height > 10000)
        return 2;

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "rawwindow: cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    // The atoms are asked for together, one round trip for all, as a toolkit batches them.
    const char *names[] = {"_NET_WM_PID", "WM_PROTOCOLS", "WM_DELETE_WINDOW"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[3];
    for (int i = 0; i < 3; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    const xcb_atom_t pidAtom = atoms[0];
    const xcb_atom_t protocols = atoms[1];
    const xcb_atom_t deleteWindow = atoms[2];

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
    const char title[] = "Raw window";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, 1, &deleteWindow);

    // Grey on the upper part, a darker band under it: not one colour, so the probe sees content.
    const xcb_gcontext_t light = xcb_generate_id(connection);
    const std::uint32_t lightColour = 0xc0c0c0;
    xcb_create_gc(connection, light, window, XCB_GC_FOREGROUND, &lightColour);
    const xcb_gcontext_t dark = xcb_generate_id(connection);
    const std::uint32_t darkColour = 0x606060;
    xcb_create_gc(connection, dark, window, XCB_GC_FOREGROUND, &darkColour);

    xcb_map_window(connection, window);
    xcb_flush(connection);

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_EXPOSE) {
            const auto band = static_cast<std::uint16_t>(height / 8);
            const xcb_rectangle_t top{0, 0, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height - band)};
            const xcb_rectangle_t bottom{0, static_cast<std::int16_t>(height - band), static_cast<std::uint16_t>(width),
                                         band};
            xcb_poly_fill_rectangle(connection, window, light, 1, &top);
            xcb_poly_fill_rectangle(connection, window, dark, 1, &bottom);
            xcb_flush(connection);
        } else if (type == XCB_CLIENT_MESSAGE) {
            std::free(event);
            break;
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
