// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X client that times what the player sees, from outside the program: the game ships
// with no hook for measuring. It watches the server's Damage reports, so a figure ends when
// pixels actually reached the window, not when a poll happened to look.
//
//   xprobe launch [--log FILE] [--env NAME=VALUE]... [--timeout MS] [--settle MS] -- PROGRAM [ARGS...]
//       Starts PROGRAM and prints "pid=N" at once, then "first_content_ms=T window=ID
//       size=WxH content=drawn|settled first_damage_ms=D mapped_ms=M moved_after_map=N" once
//       the first top-level window of that process shows its first content, all times counted
//       from just before the exec; N counts the moves of the window until then. First content
//       is the first moment every pixel of the window has been drawn and they are not all one
//       colour ("drawn"); a window that never gets there counts from the first moment it looked
//       as it does once it has not changed for the settle time ("settled", default 1000 ms).
//       The first damage alone says little: it may be the server copying a window not painted
//       yet. Then it waits for the program and prints "exit=CODE" or "signal=N". The program
//       finds the launch moment in XPROBE_LAUNCH_NS (the monotonic clock, in nanoseconds), so
//       it can stamp its own phases on the same time line. --env sets a variable for the
//       program alone (a preloaded library that must not reach the probe).
//   xprobe click WINDOW X Y [--reply X,Y,W,H]... [--timeout MS]
//       Moves the pointer to X, Y of WINDOW, waits until the window has stopped repainting
//       (its hover look), clicks, and prints "reply_ms=T first_damage_ms=T0", T counted from
//       the button release to the first repaint that changed the pixels of a reply rectangle.
//       "reply_ms=none reason=box" when another top-level window is mapped first (a message
//       box), "reply_ms=none reason=timeout" when nothing came.
//   xprobe cells WINDOW X,Y,W,H...
//       Prints one hash of the pixels of each rectangle of WINDOW, to tell changed cells.
//   xprobe popups PID
//       Prints the ids of the shown override-redirect windows of process PID (its tips).
//   xprobe pings WINDOW [--every MS]
//       Asks WINDOW's program the window manager's question "are you there" (_NET_WM_PING),
//       which the program answers from its window thread, one question at a time, every MS
//       (default 5) until its standard input ends; then prints "pings=N longest_ms=L
//       over_a_frame=K", L counting a question still unanswered at the end by its age: the
//       longest the window thread was kept from its events; K the answers slower than 1/60 s.
//
// Coordinates are in pixels of the window's own area; the program's output goes to FILE.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start, SteadyClock::time_point end = SteadyClock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool intersects(const Rect &other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height
               && other.y < y + height;
    }
};

std::optional<Rect> parseRect(const char *text)
{
    Rect rect;
    if (std::sscanf(text, "%d,%d,%d,%d", &rect.x, &rect.y, &rect.width, &rect.height) != 4 || rect.width <= 0
        || rect.height <= 0)
        return std::nullopt;
    return rect;
}

std::optional<long> parseNumber(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0')
        return std::nullopt;
    return value;
}

std::uint64_t fnv1a(const std::uint8_t *data, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// One connection with the Damage extension ready; the events arrive in one queue.
class Display
{
public:
    Display() = default;
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;
    ~Display() { close(); }

    bool open()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "xprobe: cannot connect to the X server\n");
            return false;
        }
        // The programs we start must not inherit our connection.
        fcntl(xcb_get_file_descriptor(m_connection), F_SETFD, FD_CLOEXEC);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "xprobe: the X server has no Damage extension\n");
            return false;
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension answers only clients that announced their version first.
        auto version = owned(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        if (!version) {
            std::fprintf(stderr, "xprobe: the Damage extension does not answer\n");
            return false;
        }
        m_pidAtom = atom("_NET_WM_PID");
        return true;
    }

    void close()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    // Waits until the server has handled every request sent so far.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    std::uint8_t damageEvent() const { return m_damageEvent; }

    xcb_atom_t atom(const char *name)
    {
        auto reply = owned(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void selectEvents(xcb_window_t window, std::uint32_t mask)
    {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    void watchDamage(xcb_window_t window, std::uint8_t level)
    {
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), window, level);
    }

    std::optional<std::uint32_t> processOf(xcb_window_t window)
    {
        auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return std::nullopt;
        return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    }

    xcb_get_image_cookie_t requestPixels(xcb_window_t window, const Rect &r)
    {
        // Only the colour planes: the padding byte of a 32-bit pixel carries nothing.
        return xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(r.x),
                             static_cast<std::int16_t>(r.y), static_cast<std::uint16_t>(r.width),
                             static_cast<std::uint16_t>(r.height), 0x00ffffff);
    }

    std::optional<std::uint64_t> pixelHash(xcb_get_image_cookie_t cookie)
    {
        auto reply = owned(xcb_get_image_reply(m_connection, cookie, nullptr));
        if (!reply)
            return std::nullopt;
        return fnv1a(xcb_get_image_data(reply.get()), static_cast<std::size_t>(xcb_get_image_data_length(reply.get())));
    }

    struct Pixels
    {
        std::uint64_t hash = 0;
        bool flat = true;
    };

    // The whole window's colours: their hash, and whether all are one.
    std::optional<Pixels> windowPixels(xcb_window_t window, int width, int height)
    {
        if (width <= 0 || height <= 0)
            return std::nullopt;
        auto reply = owned(xcb_get_image_reply(m_connection, requestPixels(window, {0, 0, width, height}), nullptr));
        if (!reply)
            return std::nullopt;
        const std::uint8_t *data = xcb_get_image_data(reply.get());
        const auto size = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
        Pixels pixels;
        pixels.hash = fnv1a(data, size);
        // 32 bits a pixel at depth 24 and 32; the padding byte comes back as 0.
        for (std::size_t i = 4; i + 4 <= size && pixels.flat; i += 4)
            pixels.flat = std::memcmp(data, data + i, 4) == 0;
        return pixels;
    }

    bool isViewable(xcb_window_t window)
    {
        auto reply = owned(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    bool isOverrideRedirect(xcb_window_t window)
    {
        auto reply = owned(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return reply && reply->override_redirect;
    }

    std::optional<std::pair<int, int>> originOnScreen(xcb_window_t window)
    {
        auto reply = owned(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (!reply)
            return std::nullopt;
        return std::pair<int, int>(reply->dst_x, reply->dst_y);
    }

    // The next event, or nothing once the deadline has passed; errors are dropped, since a
    // window may vanish while we watch it.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> nextEvent(SteadyClock::time_point deadline)
    {
        while (true) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (event && event->response_type == 0) {
                std::free(event);
                continue;
            }
            if (event)
                return {event, &std::free};
            if (xcb_connection_has_error(m_connection))
                return {nullptr, &std::free};
            const double left = millisecondsSince(SteadyClock::now(), deadline);
            if (left <= 0)
                return {nullptr, &std::free};
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left) + 1);
        }
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    std::uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

std::uint8_t eventType(const xcb_generic_event_t *event)
{
    return event->response_type & 0x7f;
}

// A look at a window once every pixel of it had been drawn.
struct Look
{
    double ms = 0;
    std::uint64_t hash = 0;
};

// A top-level window of the started program: which of its pixels have been drawn since it
// got its size, and how it looked at each drawing after that.
struct Watched
{
    bool lateWatch = false; // already viewable when the watch began
    bool ours = false;      // known to belong to the started program
    std::optional<double> mappedMs;
    std::optional<std::pair<int, int>> placeAtMap; // on the root, once mapped
    int movesAfterMap = 0;
    int width = 0;
    int height = 0;
    std::vector<bool> drawn;
    std::size_t drawnCount = 0;
    std::vector<Look> looks;

    void resize(int w, int h)
    {
        if (w == width && h == height)
            return;
        width = w;
        height = h;
        drawn.assign(static_cast<std::size_t>(std::max(0, w * h)), false);
        drawnCount = 0;
    }

    void cover(const Rect &area)
    {
        const int x0 = std::max(0, area.x);
        const int y0 = std::max(0, area.y);
        const int x1 = std::min(width, area.x + area.width);
        const int y1 = std::min(height, area.y + area.height);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto i = static_cast<std::size_t>(y * width + x);
                if (!drawn[i]) {
                    drawn[i] = true;
                    ++drawnCount;
                }
            }
        }
    }

    bool covered() const { return width > 0 && height > 0 && drawnCount == drawn.size(); }
};

int launch(int argc, char **argv)
{
    const char *logPath = nullptr;
    std::vector<const char *> childEnvironment;
    long timeoutMs = 20000;
    long settleMs = 1000;
    int first = 0;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--log" && first + 1 < argc) {
            logPath = argv[++first];
        } else if (arg == "--env" && first + 1 < argc && std::strchr(argv[first + 1], '=')) {
            childEnvironment.push_back(argv[++first]);
        } else if (arg == "--timeout" && first + 1 < argc) {
            const auto value = parseNumber(argv[++first]);
            if (!value)
                return 2;
            timeoutMs = *value;
        } else if (arg == "--settle" && first + 1 < argc) {
            const auto value = parseNumber(argv[++first]);
            if (!value)
                return 2;
            settleMs = *value;
        } else {
            std::fprintf(stderr, "xprobe launch: unknown option %s\n", argv[first]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "xprobe launch: no program given\n");
        return 2;
    }

    Display display;
    if (!display.open())
        return 1;
    // Every top-level window is created as a child of the root, so none can escape us.
    display.selectEvents(display.root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    display.sync();

    int log = -1;
    if (logPath) {
        log = open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log < 0) {
            std::perror(logPath);
            return 1;
        }
    }

    const SteadyClock::time_point start = SteadyClock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        // The program may time its own phases from the same moment the figures count from:
        // nanoseconds of the monotonic clock (steady_clock's) at the launch.
        const auto launched = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
        setenv("XPROBE_LAUNCH_NS", std::to_string(launched).c_str(), 1);
        for (const char *setting : childEnvironment) {
            const char *equals = std::strchr(setting, '=');
            setenv(std::string(setting, equals).c_str(), equals + 1, 1);
        }
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    if (log >= 0)
        close(log);
    std::printf("pid=%d\n", static_cast<int>(child));
    std::fflush(stdout);

    // Damage is asked for as soon as a window exists: it cannot be drawn into before it is
    // mapped and exposed, which takes the program several more round trips.
    std::map<xcb_window_t, Watched> watched;
    const SteadyClock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    std::optional<double> firstDamage;
    std::optional<double> firstContent;
    const char *how = "drawn";
    xcb_window_t contentWindow = XCB_WINDOW_NONE;
    // Once a window of the program has been drawn into, the time it stood still decides when
    // its picture is settled.
    std::optional<SteadyClock::time_point> lastDamage;
    while (!firstContent) {
        const SteadyClock::time_point until =
            lastDamage ? std::min(deadline, *lastDamage + std::chrono::milliseconds(settleMs)) : deadline;
        auto event = display.nextEvent(until);
        if (!event) {
            if (!lastDamage || SteadyClock::now() >= deadline)
                break;
            // Settled without ever showing a drawn picture of more than one colour (a window
            // of one flat colour, or one never drawn whole): its first content is the first
            // moment it looked as it does now.
            Watched &window = watched[contentWindow];
            const auto settled = display.windowPixels(contentWindow, window.width, window.height);
            for (const Look &look : window.looks) {
                if (settled && look.hash == settled->hash) {
                    firstContent = look.ms;
                    break;
                }
            }
            if (!firstContent)
                firstContent = millisecondsSince(start, *lastDamage);
            how = "settled";
            break;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        const std::uint8_t type = eventType(event.get());
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
            if (created->parent != display.root() || created->override_redirect)
                continue;
            display.watchDamage(created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            display.selectEvents(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            Watched &window = watched[created->window];
            window.lateWatch = display.isViewable(created->window);
            window.resize(created->width, created->height);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto *configured = reinterpret_cast<const xcb_configure_notify_event_t *>(event.get());
            const auto it = watched.find(configured->window);
            if (it == watched.end())
                continue;
            it->second.resize(configured->width, configured->height);
            // A window manager tells a moved client where it now stands on the root.
            if (it->second.placeAtMap) {
                const auto place = display.originOnScreen(configured->window);
                if (place && *place != *it->second.placeAtMap) {
                    ++it->second.movesAfterMap;
                    it->second.placeAtMap = place;
                }
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (const auto it = watched.find(mapped->window); it != watched.end() && !it->second.mappedMs) {
                it->second.mappedMs = millisecondsSince(start, now);
                it->second.placeAtMap = display.originOnScreen(mapped->window);
            }
        } else if (type == display.damageEvent()) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
            const auto it = watched.find(damage->drawable);
            if (it == watched.end())
                continue;
            Watched &window = it->second;
            if (!window.ours) {
                const auto pid = display.processOf(damage->drawable);
                if (!pid || *pid != static_cast<std::uint32_t>(child) || display.isOverrideRedirect(damage->drawable))
                    continue;
                window.ours = true;
            }
            if (!firstDamage)
                firstDamage = millisecondsSince(start, now);
            if (contentWindow == XCB_WINDOW_NONE)
                contentWindow = damage->drawable;
            if (damage->drawable != contentWindow)
                continue;
            lastDamage = now;
            window.cover({damage->area.x, damage->area.y, damage->area.width, damage->area.height});
            if (!window.covered())
                continue;
            // Every pixel has been drawn at least once: the window shows content unless all of
            // it is one colour (the server's copy of a window not painted yet, a bare background).
            const auto pixels = display.windowPixels(damage->drawable, window.width, window.height);
            if (!pixels)
                continue;
            window.looks.push_back({millisecondsSince(start, now), pixels->hash});
            if (!pixels->flat) {
                firstContent = window.looks.back().ms;
                how = "drawn";
            }
        }
    }
    if (firstContent) {
        const Watched &window = watched[contentWindow];
        std::printf("first_content_ms=%.3f window=0x%" PRIx32 " size=%dx%d content=%s first_damage_ms=%.3f",
                    *firstContent, contentWindow, window.width, window.height, how, firstDamage.value_or(-1));
        if (window.mappedMs)
            std::printf(" mapped_ms=%.3f moved_after_map=%d", *window.mappedMs, window.movesAfterMap);
        std::printf("%s\n", window.lateWatch ? " late_watch=1" : "");
    } else {
        std::printf("first_content_ms=none\n");
    }
    std::fflush(stdout);
    display.close();

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            return 1;
        }
    }
    if (WIFSIGNALED(status))
        std::printf("signal=%d\n", WTERMSIG(status));
    else
        std::printf("exit=%d\n", WEXITSTATUS(status));
    return 0;
}

int click(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: xprobe click WINDOW X Y [--reply X,Y,W,H]... [--timeout MS] [--trace]\n");
        return 2;
    }
    const auto window = parseNumber(argv[0]);
    const auto x = parseNumber(argv[1]);
    const auto y = parseNumber(argv[2]);
    if (!window || !x || !y)
        return 2;
    std::vector<Rect> replies;
    long timeoutMs = 1000;
    bool trace = false;
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--reply" && i + 1 < argc) {
            const auto rect = parseRect(argv[++i]);
            if (!rect)
                return 2;
            replies.push_back(*rect);
        } else if (arg == "--timeout" && i + 1 < argc) {
            const auto value = parseNumber(argv[++i]);
            if (!value)
                return 2;
            timeoutMs = *value;
        } else {
            std::fprintf(stderr, "xprobe click: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    Display display;
    if (!display.open())
        return 1;
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(display.connection(), &xcb_test_id);
    if (!xtest || !xtest->present) {
        std::fprintf(stderr, "xprobe: the X server has no XTEST extension\n");
        return 1;
    }
    const auto target = static_cast<xcb_window_t>(*window);
    const auto origin = display.originOnScreen(target);
    if (!origin) {
        std::fprintf(stderr, "xprobe: no window 0x%lx\n", *window);
        return 1;
    }
    // Raw rectangles: every drawing operation is reported with its place.
    display.watchDamage(target, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A message box is a new top-level window; its frame is mapped as a child of the root.
    display.selectEvents(display.root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    xcb_connection_t *connection = display.connection();
    const auto fake = [&](std::uint8_t type, std::uint8_t detail, int px = 0, int py = 0) {
        xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, display.root(), static_cast<std::int16_t>(px),
                            static_cast<std::int16_t>(py), 0);
    };

    // The pointer arrives first and the window repaints its hover look; the click is timed
    // from a quiet window only.
    fake(XCB_MOTION_NOTIFY, 0, origin->first + static_cast<int>(*x), origin->second + static_cast<int>(*y));
    display.sync();
    constexpr auto quiet = std::chrono::milliseconds(150);
    const SteadyClock::time_point settleDeadline = SteadyClock::now() + std::chrono::seconds(3);
    SteadyClock::time_point lastDamage = SteadyClock::now();
    while (true) {
        const SteadyClock::time_point until = std::min(lastDamage + quiet, settleDeadline);
        auto event = display.nextEvent(until);
        if (!event) {
            if (SteadyClock::now() >= settleDeadline)
                std::fprintf(stderr, "xprobe: the window never stopped repainting; clicking anyway\n");
            break;
        }
        if (eventType(event.get()) == display.damageEvent())
            lastDamage = SteadyClock::now();
    }

    // What the reply places looked like before the click: a repaint counts only once they changed.
    std::vector<std::uint64_t> before;
    for (const Rect &r : replies)
        before.push_back(display.pixelHash(display.requestPixels(target, r)).value_or(0));
    const auto changedReply = [&](const Rect &area) {
        for (std::size_t i = 0; i < replies.size(); ++i) {
            if (replies[i].intersects(area)
                && display.pixelHash(display.requestPixels(target, replies[i])).value_or(before[i]) != before[i])
                return true;
        }
        return false;
    };

    fake(XCB_BUTTON_PRESS, 1);
    display.sync();
    const SteadyClock::time_point start = SteadyClock::now();
    fake(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection);

    const SteadyClock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    std::optional<double> firstDamage;
    std::optional<double> reply;
    const char *reason = "timeout";
    while (!reply) {
        auto event = display.nextEvent(deadline);
        if (!event)
            break;
        const SteadyClock::time_point now = SteadyClock::now();
        const std::uint8_t type = eventType(event.get());
        if (type == display.damageEvent()) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
            if (damage->drawable != target)
                continue;
            if (!firstDamage)
                firstDamage = millisecondsSince(start, now);
            const Rect area{damage->area.x, damage->area.y, damage->area.width, damage->area.height};
            if (trace)
                std::fprintf(stderr, "damage after %.3f ms: %d,%d %dx%d\n", millisecondsSince(start, now), area.x,
                             area.y, area.width, area.height);
            // The time is the report's: by then the server has drawn what the report covers.
            if (replies.empty() || changedReply(area))
                reply = millisecondsSince(start, now);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (!mapped->override_redirect) {
                reason = "box";
                break;
            }
        }
    }
    if (reply)
        std::printf("reply_ms=%.3f first_damage_ms=%.3f\n", *reply, firstDamage.value_or(*reply));
    else if (firstDamage)
        std::printf("reply_ms=none reason=%s first_damage_ms=%.3f\n", reason, *firstDamage);
    else
        std::printf("reply_ms=none reason=%s\n", reason);
    return 0;
}

int cells(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xprobe cells WINDOW X,Y,W,H...\n");
        return 2;
    }
    const auto window = parseNumber(argv[0]);
    if (!window)
        return 2;
    std::vector<Rect> rects;
    for (int i = 1; i < argc; ++i) {
        const auto rect = parseRect(argv[i]);
        if (!rect)
            return 2;
        rects.push_back(*rect);
    }
    Display display;
    if (!display.open())
        return 1;
    std::vector<xcb_get_image_cookie_t> cookies;
    for (const Rect &r : rects)
        cookies.push_back(display.requestPixels(static_cast<xcb_window_t>(*window), r));
    std::string line;
    for (const xcb_get_image_cookie_t &cookie : cookies) {
        const auto hash = display.pixelHash(cookie);
        if (!hash) {
            std::fprintf(stderr, "xprobe: cannot read the pixels of window 0x%lx\n", *window);
            return 1;
        }
        char hex[24];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, *hash);
        if (!line.empty())
            line += ' ';
        line += hex;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}

int popups(int argc, char **argv)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: xprobe popups PID\n");
        return 2;
    }
    const auto pid = parseNumber(argv[0]);
    if (!pid)
        return 2;
    Display display;
    if (!display.open())
        return 1;
    auto tree = owned(xcb_query_tree_reply(display.connection(), xcb_query_tree(display.connection(), display.root()),
                                           nullptr));
    if (!tree)
        return 1;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    std::string line;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = owned(xcb_get_window_attributes_reply(
            display.connection(), xcb_get_window_attributes(display.connection(), children[i]), nullptr));
        if (!attributes || !attributes->override_redirect || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (display.processOf(children[i]) != static_cast<std::uint32_t>(*pid))
            continue;
        char id[16];
        std::snprintf(id, sizeof id, "0x%" PRIx32, children[i]);
        if (!line.empty())
            line += ' ';
        line += id;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}

int pings(int argc, char **argv)
{
    if (argc < 1) {
        std::fprintf(stderr, "usage: xprobe pings WINDOW [--every MS]\n");
        return 2;
    }
    const auto window = parseNumber(argv[0]);
    if (!window)
        return 2;
    long every = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string_view(argv[i]) == "--every") {
            const auto value = parseNumber(argv[i + 1]);
            if (!value)
                return 2;
            every = static_cast<long>(*value);
        }
    }
    Display display;
    if (!display.open())
        return 1;
    xcb_connection_t *c = display.connection();
    const xcb_atom_t protocols = display.atom("WM_PROTOCOLS");
    const xcb_atom_t ping = display.atom("_NET_WM_PING");
    // The answers go to the root window for those who listen to its own structure there, as
    // well as to the window manager.
    display.selectEvents(display.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    display.sync();

    std::vector<double> times;
    double longest = 0.0;
    std::uint32_t asked = 0;
    bool waiting = false;
    SteadyClock::time_point sent;
    SteadyClock::time_point next = SteadyClock::now();
    const auto sinceMs = [](SteadyClock::time_point from) {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - from).count();
    };
    for (;;) {
        if (!waiting && SteadyClock::now() >= next) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = static_cast<xcb_window_t>(*window);
            event.type = protocols;
            event.data.data32[0] = ping;
            event.data.data32[1] = ++asked;
            event.data.data32[2] = static_cast<xcb_window_t>(*window);
            xcb_send_event(c, 0, static_cast<xcb_window_t>(*window), XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&event));
            xcb_flush(c);
            sent = SteadyClock::now();
            waiting = true;
        }
        const long untilNext = std::max(0L, static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                  next - SteadyClock::now()).count()));
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        ::poll(fds, 2, waiting ? 50 : static_cast<int>(untilNext));
        if (fds[1].revents) {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
        while (auto *event = xcb_poll_for_event(c)) {
            const auto owned_event = owned(event);
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (waiting && message->type == protocols && message->data.data32[0] == ping
                && message->data.data32[1] == asked) {
                const double took = sinceMs(sent);
                times.push_back(took);
                longest = std::max(longest, took);
                waiting = false;
                next = SteadyClock::now() + std::chrono::milliseconds(every);
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
    }
    if (waiting)
        longest = std::max(longest, sinceMs(sent));
    // A frame at 60 Hz: an answer slower than that is a frame the window could not have drawn.
    const auto slow = std::count_if(times.begin(), times.end(), [](double t) { return t > 1000.0 / 60.0; });
    std::printf("pings=%zu longest_ms=%.1f over_a_frame=%td\n", times.size(), longest, slow);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xprobe launch|click|cells|popups|pings ...\n");
        return 2;
    }
    const std::string_view command = argv[1];
    if (command == "launch")
        return launch(argc - 2, argv + 2);
    if (command == "click")
        return click(argc - 2, argv + 2);
    if (command == "cells")
        return cells(argc - 2, argv + 2);
    if (command == "popups")
        return popups(argc - 2, argv + 2);
    if (command == "pings")
        return pings(argc - 2, argv + 2);
    std::fprintf(stderr, "xprobe: unknown command %s\n", argv[1]);
    return 2;
}
