#include "app/openfiles.h"

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace zv {

std::optional<int> ensureOpenFiles()
{
    // Enough for anything the game opens, and no more: some libraries still keep their file
    // numbers in select()'s sets, which stop at 1024.
    constexpr rlim_t Plenty = 1024;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return std::nullopt;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < Plenty) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? Plenty : std::min(limit.rlim_max, Plenty);
        if (raised.rlim_cur > limit.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < rlim_t(NeededOpenFiles)) {
        std::fprintf(stderr, "zorvane: only %llu files may be open at once, and the game needs %ld (see ulimit -n)\n",
                     static_cast<unsigned long long>(limit.rlim_cur), NeededOpenFiles);
        std::fflush(stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace zv
