// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/limits.h"

#include "app/language.h"

#include "widgets/fontloader.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zv {

namespace {

// A soft limit below want raised to it, or as near as the hard limit lets it; one at or above
// want is left as the player set it. What the soft limit then is.
rlim_t raiseTo(int resource, rlim_t want)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < want) {
        rlimit raised = limit;
        raised.rlim_cur = std::min(limit.rlim_max, want); // RLIM_INFINITY is the largest rlim_t
        if (raised.rlim_cur > limit.rlim_cur && ::setrlimit(resource, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

// text is the whole line after the program's name, %1 what the limit allows, %2 the need.
int tooLittle(const char *text, unsigned long long have, long need)
{
    const QString line = startUpText("zv::Limits", text).arg(have).arg(need);
    std::fprintf(stderr, "zorvane: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    return 1;
}

} // namespace

std::optional<int> ensureResources()
{
    // A file-size limit below a record line then fails the write with EFBIG, which the record's
    // box reports and the old record survives, instead of ending the game halfway through it.
    std::signal(SIGXFSZ, SIG_IGN);

    const rlim_t files = raiseTo(RLIMIT_NOFILE, rlim_t(NeededOpenFiles));
    if (files != RLIM_INFINITY && files < rlim_t(NeededOpenFiles))
        return tooLittle(QT_TRANSLATE_NOOP("zv::Limits",
                                           "only %1 files may be open at once, and the game needs %2 (see ulimit -n)"),
                         files, NeededOpenFiles);

    constexpr rlim_t MiB = 1024 * 1024;
    const rlim_t space = raiseTo(RLIMIT_AS, rlim_t(NeededAddressSpaceMiB) * MiB);
    if (space != RLIM_INFINITY && space < rlim_t(NeededAddressSpaceMiB) * MiB)
        return tooLittle(QT_TRANSLATE_NOOP("zv::Limits",
                                           "only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)"),
                         space / MiB, NeededAddressSpaceMiB);

    // A thread Qt cannot start leaves its caller waiting for it for ever; the processes of root
    // are not counted.
    const rlim_t threads = raiseTo(RLIMIT_NPROC, rlim_t(NeededThreads));
    if (::getuid() != 0 && threads != RLIM_INFINITY && threads < rlim_t(NeededThreads))
        return tooLittle(QT_TRANSLATE_NOOP("zv::Limits", "only %1 processes and threads may run at once for this "
                                                         "user, and the game needs %2 (see ulimit -u)"),
                         threads, NeededThreads);

    // The main thread's stack grows up to the soft limit, read at each growth. One smaller than
    // the dynamic loader's own need ends the game before it can say anything.
    const rlim_t stack = raiseTo(RLIMIT_STACK, rlim_t(NeededStackKiB) * 1024);
    if (stack != RLIM_INFINITY && stack < rlim_t(NeededStackKiB) * 1024)
        return tooLittle(QT_TRANSLATE_NOOP("zv::Limits",
                                           "only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)"),
                         stack / 1024, NeededStackKiB);

    // Every other thread gets the stack its work needs instead of one as large as the stack
    // limit, which is too small under ulimit -s 64 and wastes address space under a large one.
    pthread_attr_t defaults;
    if (pthread_attr_init(&defaults) == 0) {
        if (pthread_attr_setstacksize(&defaults, ThreadStackSize) == 0)
            pthread_setattr_default_np(&defaults);
        pthread_attr_destroy(&defaults);
    }
    return std::nullopt;
}

} // namespace zv
