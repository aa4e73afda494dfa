#include "app/limits.h"

#include "board/ui/fontloader.h"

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

int tooLittle(const char *what, unsigned long long have, long need, const char *option)
{
    std::fprintf(stderr, "zorvane: only %llu %s, and the game needs %ld (see ulimit %s)\n", have, what, need, option);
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
        return tooLittle("files may be open at once", files, NeededOpenFiles, "-n");

    constexpr rlim_t MiB = 1024 * 1024;
    const rlim_t space = raiseTo(RLIMIT_AS, rlim_t(NeededAddressSpaceMiB) * MiB);
    if (space != RLIM_INFINITY && space < rlim_t(NeededAddressSpaceMiB) * MiB)
        return tooLittle("MiB of memory may be used", space / MiB, NeededAddressSpaceMiB, "-v");

    // A thread Qt cannot start leaves its caller waiting for it for ever; the processes of root
    // are not counted.
    const rlim_t threads = raiseTo(RLIMIT_NPROC, rlim_t(NeededThreads));
    if (::getuid() != 0 && threads != RLIM_INFINITY && threads < rlim_t(NeededThreads))
        return tooLittle("processes and threads may run at once for this user", threads, NeededThreads, "-u");

    // The main thread's stack grows up to the soft limit, read at each growth. One smaller than
    // the dynamic loader's own need ends the game before it can say anything.
    const rlim_t stack = raiseTo(RLIMIT_STACK, rlim_t(NeededStackKiB) * 1024);
    if (stack != RLIM_INFINITY && stack < rlim_t(NeededStackKiB) * 1024)
        return tooLittle("KiB of stack may be used", stack / 1024, NeededStackKiB, "-s");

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
