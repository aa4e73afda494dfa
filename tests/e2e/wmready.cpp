// Waits until the window manager answers a window's question for its frame
// (_NET_REQUEST_FRAME_EXTENTS), which it does only once it is at work: a manager that has named
// itself may still be setting itself up, and drops a question asked then, so a game started then
// would open centred by its own size. The question is asked again every tenth of a second until
// it is answered. Exits 0 once answered, 1 with a line on standard error after SECONDS.
//
//   wmready SECONDS

#include "xcbclient.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using zv::test::atom;

int main(int argc, char *argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    int number = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wmready: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = zv::test::screenOf(c, number);

    const xcb_window_t probe = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    auto ask = [&] {
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c);
    };

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    constexpr auto again = std::chrono::milliseconds(100);
    Clock::time_point nextAsk = Clock::now();
    bool answered = false;
    while (!answered && !xcb_connection_has_error(c)) {
        if (Clock::now() >= nextAsk) {
            ask();
            nextAsk = Clock::now() + again;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                answered = answered || (notify->window == probe && notify->atom == extents);
            }
            std::free(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (answered || left <= 0)
            break;
        const auto untilAsk = std::chrono::duration_cast<std::chrono::milliseconds>(nextAsk - Clock::now()).count();
        pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(std::max<long long>(0, std::min<long long>(left, untilAsk))));
    }
    xcb_destroy_window(c, probe);
    xcb_disconnect(c);
    if (!answered) {
        std::fprintf(stderr, "wmready: the window manager did not tell a frame within %d s\n", seconds);
        return 1;
    }
    return 0;
}
