// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a Qt program's start-up goes, seen from inside the unchanged program: preloaded
// (LD_PRELOAD) into it, this library stands in front of the library calls the start-up is made
// of, times each on the monotonic clock from the launch that bench/xprobe hands in
// (XPROBE_LAUNCH_NS), and passes it on unchanged. Qt calls across its libraries through the
// dynamic linker, so its platform plugin's X connection, XKB keymap and window, its font
// database's fontconfig and FreeType calls, its session bus questions, the accessibility
// bridge and the widgets' first paint into the backing store are all seen; what happens inside
// one library is not.
//
// At the first picture sent to the X server (a shared-memory put of the backing store) it
// writes to standard error, in one go:
//   starthooks event NAME START_MS END_MS [DETAIL]     one line per milestone or library load
//   starthooks total NAME COUNT MS                     main-thread time inside each kind of call
// and, loaded through LD_AUDIT too, two lines at once: when the dynamic linker began, and when
// it had mapped every library the program needs.
// Nested calls of one kind count once (a library loaded by a library being loaded).

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ctime>

namespace {

std::int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t launchNs()
{
    static const std::int64_t launch = [] {
        const char *text = std::getenv("XPROBE_LAUNCH_NS");
        return text ? std::strtoll(text, nullptr, 10) : nowNs();
    }();
    return launch;
}

double msSinceLaunch(std::int64_t ns)
{
    return double(ns - launchNs()) / 1e6;
}

bool onMainThread()
{
    return syscall(SYS_gettid) == getpid();
}

enum Kind { LibraryLoad, XConnect, XkbKeymap, ComposeTable, XWait, XWaitInApplication, XWaitInShow, FontconfigInit,
            FontList, FontMatch, FaceLoad, BusConnect, BusQuestion, AccessibilityBridge, Application, Show, KindCount };
const char *const kindNames[KindCount] = {"library_load", "x_connect", "xkb_keymap", "compose_table", "x_wait",
                                          "x_wait_in_qapplication", "x_wait_in_show", "fontconfig_init", "font_list",
                                          "font_match", "face_load", "bus_connect", "bus_question",
                                          "accessibility_bridge", "qapplication", "show"};

struct Total
{
    int count = 0;
    std::int64_t ns = 0;
};
Total totals[KindCount];
thread_local int depth[KindCount];

char eventBuffer[16384];
std::size_t eventUsed = 0;
bool reported = false;

pthread_mutex_t eventMutex = PTHREAD_MUTEX_INITIALIZER;

void addEvent(const char *name, std::int64_t start, std::int64_t end, const char *detail = nullptr)
{
    pthread_mutex_lock(&eventMutex);
    struct Unlock
    {
        ~Unlock() { pthread_mutex_unlock(&eventMutex); }
    } unlock;
    if (reported || eventUsed >= sizeof eventBuffer)
        return;
    const int n = std::snprintf(eventBuffer + eventUsed, sizeof eventBuffer - eventUsed,
                                "starthooks event %s %.3f %.3f%s%s\n", name, msSinceLaunch(start), msSinceLaunch(end),
                                detail ? " " : "", detail ? detail : "");
    if (n > 0)
        eventUsed = std::min(sizeof eventBuffer, eventUsed + std::size_t(n));
}

// Times one call of a kind on the main thread; the outermost of nested calls counts.
class Timed
{
public:
    Timed(Kind kind, const char *event = nullptr, const char *detail = nullptr)
        : m_kind(kind), m_event(event), m_detail(detail), m_outer(depth[kind]++ == 0 && onMainThread()),
          m_start(nowNs())
    {
    }
    ~Timed()
    {
        const std::int64_t end = nowNs();
        --depth[m_kind];
        if (!m_outer) {
            // Libraries loaded by other threads are listed too, marked, outside the totals.
            if (m_kind == LibraryLoad && m_event && depth[m_kind] == 0 && !onMainThread()) {
                char detail[200];
                std::snprintf(detail, sizeof detail, "%s helper_thread", m_detail ? m_detail : "");
                addEvent(m_event, m_start, end, detail);
            }
            return;
        }
        ++totals[m_kind].count;
        totals[m_kind].ns += end - m_start;
        if (m_event)
            addEvent(m_event, m_start, end, m_detail);
    }
    Timed(const Timed &) = delete;
    Timed &operator=(const Timed &) = delete;

private:
    Kind m_kind;
    const char *m_event;
    const char *m_detail;
    bool m_outer;
    std::int64_t m_start;
};

// The real function: the next definition in the global scope, or, for a library that a plugin
// brought in privately (the platform plugin's X libraries), the one in that library.
template<typename Function>
Function next(const char *name, const char *library = nullptr)
{
    void *found = dlsym(RTLD_NEXT, name);
    if (!found && library) {
        if (void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD))
            found = dlsym(handle, name);
    }
    if (!found) {
        std::fprintf(stderr, "starthooks: no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

void report()
{
    pthread_mutex_lock(&eventMutex);
    struct Unlock
    {
        ~Unlock() { pthread_mutex_unlock(&eventMutex); }
    } unlock;
    if (reported)
        return;
    reported = true;
    char line[128];
    for (int k = 0; k < KindCount; ++k) {
        const int n = std::snprintf(line, sizeof line, "starthooks total %s %d %.3f\n", kindNames[k], totals[k].count,
                                    double(totals[k].ns) / 1e6);
        if (n > 0 && std::size_t(n) < sizeof eventBuffer - eventUsed) {
            std::memcpy(eventBuffer + eventUsed, line, std::size_t(n));
            eventUsed += std::size_t(n);
        }
    }
    std::size_t written = 0;
    while (written < eventUsed) {
        const ssize_t n = write(STDERR_FILENO, eventBuffer + written, eventUsed - written);
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
}

void instant(const char *name)
{
    if (onMainThread()) {
        const std::int64_t now = nowNs();
        addEvent(name, now, now);
    }
}

bool paintBegun = false;
bool paintEnded = false;

using Main = int (*)(int, char **, char **);
Main realMain = nullptr;

int timedMain(int argc, char **argv, char **envp)
{
    instant("main");
    return realMain(argc, argv, envp);
}

const char *baseName(const char *path)
{
    if (!path)
        return "(self)";
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A wait for an X reply; the waits inside the two long phases are counted apart as well.
template<typename Real, typename... Args>
void *timedWait(Real real, Args... args)
{
    Timed timed(XWait);
    std::optional<Timed> within;
    if (depth[Application] > 0)
        within.emplace(XWaitInApplication);
    else if (depth[Show] > 0)
        within.emplace(XWaitInShow);
    return real(args...);
}

} // namespace

extern "C" {

// Named in LD_AUDIT as well, a second copy of this library is loaded by the dynamic linker
// itself, before the program's libraries: it stamps the linker's start and the moment every
// library the program needs has been mapped, before they are relocated and initialised.
namespace {
void loaderEvent(const char *name)
{
    const double ms = msSinceLaunch(nowNs());
    char line[96];
    const int n = std::snprintf(line, sizeof line, "starthooks event %s %.3f %.3f\n", name, ms, ms);
    if (n > 0 && write(STDERR_FILENO, line, std::size_t(n)) < 0)
        return;
}
bool mapped = false;
} // namespace

unsigned int la_version(unsigned int version)
{
    loaderEvent("loader_start");
    return version < LAV_CURRENT ? version : LAV_CURRENT;
}

void la_activity(uintptr_t *, unsigned int flag)
{
    if (flag == LA_ACT_CONSISTENT && !mapped) {
        mapped = true;
        loaderEvent("libraries_mapped");
    }
}

// The C library hands main to this; the moment main is called is exec's end.
int __libc_start_main(Main main, int argc, char **argv, void (*init)(), void (*fini)(), void (*rtldFini)(),
                      void *stackEnd)
{
    launchNs();
    using Start = int (*)(Main, int, char **, void (*)(), void (*)(), void (*)(), void *);
    realMain = main;
    return next<Start>("__libc_start_main")(timedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

void *dlopen(const char *file, int mode)
{
    static const auto real = next<void *(*)(const char *, int)>("dlopen");
    // The name outlives the call only as far as the event line copies it.
    char detail[160];
    std::snprintf(detail, sizeof detail, "%s", baseName(file));
    void *handle = nullptr;
    {
        Timed timed(LibraryLoad, file ? "dlopen" : nullptr, detail);
        handle = real(file, mode);
    }
    return handle;
}

// Display: Qt opens it through Xlib, which opens the xcb connection under it.
void *XOpenDisplay(const char *name)
{
    static const auto real = next<void *(*)(const char *)>("XOpenDisplay", "libX11.so.6");
    Timed timed(XConnect, "x_connect");
    return real(name);
}

void *xkb_x11_keymap_new_from_device(void *context, void *connection, std::int32_t device, int flags)
{
    static const auto real = next<void *(*)(void *, void *, std::int32_t, int)>("xkb_x11_keymap_new_from_device", "libxkbcommon-x11.so.0");
    Timed timed(XkbKeymap, "xkb_keymap");
    return real(context, connection, device, flags);
}

void *xkb_x11_state_new_from_device(void *keymap, void *connection, std::int32_t device)
{
    static const auto real = next<void *(*)(void *, void *, std::int32_t)>("xkb_x11_state_new_from_device", "libxkbcommon-x11.so.0");
    Timed timed(XkbKeymap, "xkb_state");
    return real(keymap, connection, device);
}

void *xkb_compose_table_new_from_locale(void *context, const char *locale, int flags)
{
    static const auto real = next<void *(*)(void *, const char *, int)>("xkb_compose_table_new_from_locale", "libxkbcommon.so.0");
    Timed timed(ComposeTable, "compose_table");
    return real(context, locale, flags);
}

void *xcb_wait_for_reply(void *connection, unsigned int request, void **error)
{
    static const auto real = next<void *(*)(void *, unsigned int, void **)>("xcb_wait_for_reply", "libxcb.so.1");
    return timedWait(real, connection, request, error);
}

void *xcb_wait_for_reply64(void *connection, std::uint64_t request, void **error)
{
    static const auto real = next<void *(*)(void *, std::uint64_t, void **)>("xcb_wait_for_reply64", "libxcb.so.1");
    return timedWait(real, connection, request, error);
}

// Cookies are small structs returned in a register: an unsigned int.
unsigned int xcb_create_window(void *c, std::uint8_t depth, std::uint32_t wid, std::uint32_t parent, std::int16_t x,
                               std::int16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t border,
                               std::uint16_t cls, std::uint32_t visual, std::uint32_t mask, const void *values)
{
    static const auto real =
        next<unsigned int (*)(void *, std::uint8_t, std::uint32_t, std::uint32_t, std::int16_t, std::int16_t,
                              std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint32_t,
                              std::uint32_t, const void *)>("xcb_create_window", "libxcb.so.1");
    instant("create_window");
    return real(c, depth, wid, parent, x, y, w, h, border, cls, visual, mask, values);
}

unsigned int xcb_map_window(void *c, std::uint32_t window)
{
    static const auto real = next<unsigned int (*)(void *, std::uint32_t)>("xcb_map_window", "libxcb.so.1");
    instant("map_request");
    return real(c, window);
}

unsigned int xcb_shm_put_image(void *c, std::uint32_t drawable, std::uint32_t gc, std::uint16_t totalWidth,
                               std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY,
                               std::uint16_t srcWidth, std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY,
                               std::uint8_t depth, std::uint8_t format, std::uint8_t sendEvent, std::uint32_t shmseg,
                               std::uint32_t offset)
{
    static const auto real =
        next<unsigned int (*)(void *, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t,
                              std::uint16_t, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                              std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t)>("xcb_shm_put_image", "libxcb-shm.so.0");
    const unsigned int cookie = real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                                     dstY, depth, format, sendEvent, shmseg, offset);
    if (!reported && onMainThread()) {
        instant("first_put_image");
        report();
    }
    return cookie;
}

int FcInit()
{
    static const auto real = next<int (*)()>("FcInit");
    Timed timed(FontconfigInit, "fontconfig_init");
    return real();
}

void *FcFontList(void *config, void *pattern, void *objects)
{
    static const auto real = next<void *(*)(void *, void *, void *)>("FcFontList");
    Timed timed(FontList, "font_list");
    return real(config, pattern, objects);
}

void *FcFontMatch(void *config, void *pattern, int *result)
{
    static const auto real = next<void *(*)(void *, void *, int *)>("FcFontMatch");
    Timed timed(FontMatch, "font_match");
    return real(config, pattern, result);
}

void *FcFontSort(void *config, void *pattern, int trim, void **charset, int *result)
{
    static const auto real = next<void *(*)(void *, void *, int, void **, int *)>("FcFontSort");
    Timed timed(FontMatch, "font_sort");
    return real(config, pattern, trim, charset, result);
}

int FcConfigSubstitute(void *config, void *pattern, int kind)
{
    static const auto real = next<int (*)(void *, void *, int)>("FcConfigSubstitute");
    Timed timed(FontMatch, "font_match");
    return real(config, pattern, kind);
}

int FT_New_Face(void *library, const char *path, long index, void **face)
{
    static const auto real = next<int (*)(void *, const char *, long, void **)>("FT_New_Face");
    Timed timed(FaceLoad, "face_load", baseName(path));
    return real(library, path, index, face);
}

int FT_New_Memory_Face(void *library, const unsigned char *data, long size, long index, void **face)
{
    static const auto real = next<int (*)(void *, const unsigned char *, long, long, void **)>("FT_New_Memory_Face");
    Timed timed(FaceLoad, "face_load", "(memory)");
    return real(library, data, size, index, face);
}

// Qt's classes, by their exported names. A class returned by value comes back through a hidden
// first argument, which is also returned.
void *_ZN15QDBusConnection10sessionBusEv(void *result)
{
    static const auto real = next<void *(*)(void *)>("_ZN15QDBusConnection10sessionBusEv");
    Timed timed(BusConnect, "session_bus");
    return real(result);
}

void *_ZNK24QDBusConnectionInterface19isServiceRegisteredERK7QString(void *result, const void *self,
                                                                     const void *name)
{
    static const auto real =
        next<void *(*)(void *, const void *, const void *)>("_ZNK24QDBusConnectionInterface19isServiceRegisteredERK7QString");
    Timed timed(BusQuestion, "bus_question");
    return real(result, self, name);
}

void _ZN20QSpiAccessibleBridgeC1Ev(void *self)
{
    static const auto real = next<void (*)(void *)>("_ZN20QSpiAccessibleBridgeC1Ev");
    Timed timed(AccessibilityBridge, "accessibility_bridge");
    real(self);
}

void _ZN12QApplicationC1ERiPPci(void *self, int *argc, char **argv, int flags)
{
    static const auto real = next<void (*)(void *, int *, char **, int)>("_ZN12QApplicationC1ERiPPci");
    Timed timed(Application, "qapplication");
    real(self, argc, argv, flags);
}

// The widgets' paint into the backing store, from its beginning to its end, and its flush to
// the window; the first of each is stamped.
void _ZN13QBackingStore10beginPaintERK7QRegion(void *self, const void *region)
{
    static const auto real = next<void (*)(void *, const void *)>("_ZN13QBackingStore10beginPaintERK7QRegion");
    if (!paintBegun && onMainThread()) {
        paintBegun = true;
        instant("paint_begin");
    }
    real(self, region);
}

void _ZN13QBackingStore8endPaintEv(void *self)
{
    static const auto real = next<void (*)(void *)>("_ZN13QBackingStore8endPaintEv");
    real(self);
    if (!paintEnded && onMainThread()) {
        paintEnded = true;
        instant("paint_end");
    }
}

void _ZN7QWidget4showEv(void *self)
{
    static const auto real = next<void (*)(void *)>("_ZN7QWidget4showEv");
    Timed timed(Show, "show");
    real(self);
}

} // extern "C"
