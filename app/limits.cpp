#include "app/limits.h"

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace zv {

namespace {

// The soft limit raised to want, or as near as the hard limit lets it; what it then is.
rlim_t raiseTowards(int resource, rlim_t want)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < want) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? want : std::min(limit.rlim_max, want);
        if (raised.rlim_cur > limit.rlim_cur && ::setrlimit(resource, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

} // namespace

std::optional<int> ensureResources()
{
    // Enough for anything the game opens, and no more: some libraries still keep their file
    // numbers in select()'s sets, which stop at 1024.
    const rlim_t files = raiseTowards(RLIMIT_NOFILE, 1024);
    if (files != RLIM_INFINITY && files < rlim_t(NeededOpenFiles)) {
        std::fprintf(stderr, "zorvane: only %llu files may be open at once, and the game needs %ld (see ulimit -n)\n",
                     static_cast<unsigned long long>(files), NeededOpenFiles);
        std::fflush(stderr);
        return 1;
    }
    constexpr rlim_t MiB = 1024 * 1024;
    const rlim_t space = raiseTowards(RLIMIT_AS, RLIM_INFINITY);
    if (space != RLIM_INFINITY && space < rlim_t(NeededAddressSpaceMiB) * MiB) {
        std::fprintf(stderr, "zorvane: only %llu MiB of memory may be used, and the game needs %ld (see ulimit -v)\n",
                     static_cast<unsigned long long>(space / MiB), NeededAddressSpaceMiB);
        std::fflush(stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace zv
