#include "fontloader.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace zv {

// A thread just made shares its maker's processor until the scheduler moves one of them, and
// on a recent kernel it may run there first for a few milliseconds while the maker, woken by
// the display server's reply, waits its turn. Beside it, on any other processor, it delays
// nothing.
void keepOffThisProcessor(pthread_t thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed)
        || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

namespace {

void *readConfiguration(void *)
{
    FcInit();
    return nullptr;
}

} // namespace

FontDatabaseLoader::FontDatabaseLoader()
{
    // pthread_create says so when it cannot, where std::thread would throw.
    m_running = pthread_create(&m_helper, nullptr, readConfiguration, nullptr) == 0;
    if (m_running)
        keepOffThisProcessor(m_helper);
    else
        FcInit();
}

FontDatabaseLoader::~FontDatabaseLoader()
{
    wait();
}

void FontDatabaseLoader::wait()
{
    if (m_running)
        pthread_join(m_helper, nullptr);
    m_running = false;
}

} // namespace zv
