// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the game by bench/boxgaps.py: a disk under load, whose every fsync and
// fdatasync takes ZV_SLOW_SYNC_MS milliseconds longer than the real one.

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace {

void slowDown()
{
    const char *text = std::getenv("ZV_SLOW_SYNC_MS");
    const long ms = text ? std::strtol(text, nullptr, 10) : 0;
    if (ms <= 0)
        return;
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    const int saved = errno;
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    errno = saved;
}

template<typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    slowDown();
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    slowDown();
    return real(fd);
}
