#include "fontloader.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace zv {

namespace {

// A thread just made shares its maker's processor until the scheduler moves one of them, and
// on a recent kernel it may run there first for a few milliseconds while the maker, woken by
// the display server's reply, waits its turn. Beside it, on any other processor, it delays
// nothing.
void keepOffThisProcessor(std::thread &thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed)
        || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

FontDatabaseLoader::FontDatabaseLoader() : m_helper([] { FcInit(); })
{
    keepOffThisProcessor(m_helper);
}

FontDatabaseLoader::~FontDatabaseLoader()
{
    wait();
}

void FontDatabaseLoader::wait()
{
    if (m_helper.joinable())
        m_helper.join();
}

} // namespace zv
