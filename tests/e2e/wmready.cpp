// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Waits until the window manager is at work: it has framed a window (set WM_STATE on a probe
// window mapped for it), and, with --frame, it answers a window's question for its frame
// (_NET_REQUEST_FRAME_EXTENTS), which a manager that answers it at all (openbox) does only once
// it has set itself up: one that has named itself may still be reading its theme, and drops a
// question asked then, so a game started then would open centred by its own size. The question
// is asked again every tenth of a second until it is answered. (Some managers name the request
// among what they support and never answer it: fluxbox.) Exits 0 once the manager is at work,
// 1 with a line on standard error after SECONDS.
//
//   wmready SECONDS [--frame]

#include "xcbclient.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using zv::test::atom;

namespace {

using Clock = std::chrono::steady_clock;

bool hasProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    const bool found = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return found;
}

// Calls `again` every tenth of a second until a property change on `window` makes `done` true,
// at most until `deadline`.
bool waitFor(xcb_connection_t *c, const xcb_window_t &window, Clock::time_point deadline, const std::function<void()> &again,
             const std::function<bool()> &done)
{
    constexpr auto interval = std::chrono::milliseconds(100);
    Clock::time_point next = Clock::now();
    while (!xcb_connection_has_error(c)) {
        if (Clock::now() >= next) {
            again();
            xcb_flush(c);
            next = Clock::now() + interval;
        }
        bool changed = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                changed = changed || reinterpret_cast<const xcb_property_notify_event_t *>(event)->window == window;
            std::free(event);
        }
        if (changed && done())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return done();
        const auto untilNext = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(std::max<long long>(0, std::min<long long>(left, untilNext))));
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const bool frame = argc > 2 && std::strcmp(argv[2], "--frame") == 0;
    int number = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wmready: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = zv::test::screenOf(c, number);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    auto probe = [&] {
        const xcb_window_t window = xcb_generate_id(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 40, 40, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        return window;
    };

    // A mapped window gets WM_STATE from the manager that frames it. One mapped while openbox
    // is still starting can be passed over for good (a few times in a hundred on a busy
    // machine), so a window not framed within a second is replaced by a fresh one.
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    xcb_window_t framed = XCB_WINDOW_NONE;
    int calls = 0;
    auto mapAnother = [&] {
        if (calls++ % 10 != 0)
            return;
        if (framed != XCB_WINDOW_NONE)
            xcb_destroy_window(c, framed);
        framed = probe();
        xcb_map_window(c, framed);
    };
    const bool managed = waitFor(c, framed, deadline, mapAnother, [&] { return hasProperty(c, framed, wmState); });
    xcb_destroy_window(c, framed);
    if (!managed) {
        std::fprintf(stderr, "wmready: no window manager framed a window within %d s\n", seconds);
        xcb_disconnect(c);
        return 1;
    }

    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    bool answered = true;
    if (frame) {
        const xcb_window_t asking = probe();
        const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = asking;
        message.type = request;
        auto ask = [&] {
            xcb_send_event(c, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char *>(&message));
        };
        answered = waitFor(c, asking, deadline, ask, [&] { return hasProperty(c, asking, extents); });
        xcb_destroy_window(c, asking);
    }
    xcb_disconnect(c);
    if (!answered) {
        std::fprintf(stderr, "wmready: the window manager did not tell a frame within %d s\n", seconds);
        return 1;
    }
    return 0;
}
