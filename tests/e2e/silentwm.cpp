// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window manager of the tests that never tells a frame beforehand: it frames every window it
// maps in a border and a title strip, places the frame so that the window stands where it asked
// to (north-west gravity), grants every move and resize, and writes _NET_FRAME_EXTENTS only once
// the window is framed. With --lists-request it names _NET_REQUEST_FRAME_EXTENTS among what it
// supports and then leaves the request unanswered; without, it does not name it. It prints
// "ready" once it manages the screen, "map WINDOW X Y WIDTH HEIGHT" as it frames a window and
// "move WINDOW X Y" for every move a framed window asks for.

#include "xcbclient.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Width of the frame's left, right and bottom edges. The top edge is the title strip alone, so the
// client sits at (4, 24) inside its frame.
constexpr int Border = 4;
constexpr int Title = 24;

} // namespace

using zv::test::atom;

int main(int argc, char *argv[])
{
    const bool listsRequest = argc > 1 && std::strcmp(argv[1], "--lists-request") == 0;
    int number = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "silentwm: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = zv::test::screenOf(c, number);
    const xcb_window_t root = screen->root;

    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootMask))) {
        std::fprintf(stderr, "silentwm: another window manager runs\n");
        std::free(error);
        return 1;
    }

    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t wmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    std::vector<xcb_atom_t> features{check, wmName, extents};
    if (listsRequest)
        features.push_back(atom(c, "_NET_REQUEST_FRAME_EXTENTS"));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(features.size()), features.data());
    const xcb_window_t self = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (xcb_window_t window : {root, self})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, wmName, utf8, 8, 8, "silentwm");
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, xcb_window_t> frames; // client -> frame
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto *request = reinterpret_cast<xcb_map_request_event_t *>(event);
            const xcb_window_t client = request->window;
            if (!frames.count(client)) {
                xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr);
                if (!g)
                    break;
                const xcb_window_t frame = xcb_generate_id(c);
                const std::uint32_t values[] = {screen->black_pixel,
                                                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
                xcb_create_window(c, XCB_COPY_FROM_PARENT, frame, root, static_cast<std::int16_t>(g->x - Border),
                                  static_cast<std::int16_t>(g->y - Title), static_cast<std::uint16_t>(g->width + 2 * Border),
                                  static_cast<std::uint16_t>(g->height + Title + Border), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                                  XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
                xcb_reparent_window(c, client, frame, Border, Title);
                const std::uint32_t frameExtents[] = {Border, Border, Title, Border};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, client, extents, XCB_ATOM_CARDINAL, 32, 4, frameExtents);
                frames[client] = frame;
                std::printf("map %u %d %d %u %u\n", client, g->x, g->y, g->width, g->height);
                std::fflush(stdout);
                std::free(g);
            }
            xcb_map_window(c, frames[client]);
            xcb_map_window(c, client);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto *request = reinterpret_cast<xcb_configure_request_event_t *>(event);
            const auto found = frames.find(request->window);
            const bool framed = found != frames.end();
            if (framed && (request->value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y))) {
                std::printf("move %u %d %d\n", request->window, request->x, request->y);
                std::fflush(stdout);
            }
            // Unframed, as asked; framed, the frame moves and grows so that the window stands
            // where it asked to and has the size it asked for.
            std::uint32_t frameValues[4];
            std::uint32_t sizeValues[2];
            std::uint16_t frameMask = 0;
            std::uint16_t sizeMask = 0;
            int f = 0;
            int n = 0;
            auto take = [&](std::uint16_t bit, std::int32_t value, std::int32_t frameOffset, bool size) {
                if (!(request->value_mask & bit))
                    return;
                frameMask |= bit;
                frameValues[f++] = static_cast<std::uint32_t>(value + (framed ? frameOffset : 0));
                if (size) {
                    sizeMask |= bit;
                    sizeValues[n++] = static_cast<std::uint32_t>(value);
                }
            };
            take(XCB_CONFIG_WINDOW_X, request->x, -Border, false);
            take(XCB_CONFIG_WINDOW_Y, request->y, -Title, false);
            take(XCB_CONFIG_WINDOW_WIDTH, request->width, 2 * Border, true);
            take(XCB_CONFIG_WINDOW_HEIGHT, request->height, Title + Border, true);
            xcb_configure_window(c, framed ? found->second : request->window, frameMask, frameValues);
            if (framed && sizeMask)
                xcb_configure_window(c, request->window, sizeMask, sizeValues);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *notify = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (const auto found = frames.find(notify->window); found != frames.end())
                xcb_unmap_window(c, found->second);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *notify = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            if (const auto found = frames.find(notify->window); found != frames.end()) {
                xcb_destroy_window(c, found->second);
                frames.erase(found);
            }
            break;
        }
        default:
            break;
        }
        xcb_flush(c);
        std::free(event);
    }
    return 0;
}
