#include "fontloader.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zv {

namespace {

enum class Go { Waiting, Fill, Skip };

// Never destroyed: a program that leaves through exit() finds no running thread object to end
// it with std::terminate, and the helper has long finished by then.
std::thread *helper = nullptr;
std::mutex goMutex;
std::condition_variable goChanged;
Go go = Go::Waiting;

void tell(Go what)
{
    {
        const std::lock_guard lock(goMutex);
        if (go != Go::Waiting)
            return;
        go = what;
    }
    goChanged.notify_one();
}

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

FontDatabaseLoader::FontDatabaseLoader()
{
    if (!helper) {
        go = Go::Waiting;
        helper = new std::thread([] {
            // fontconfig's configuration and caches need no application object: read them
            // while the main thread makes it.
            FcInit();
            Go what;
            {
                std::unique_lock lock(goMutex);
                goChanged.wait(lock, [] { return go != Go::Waiting; });
                what = go;
            }
            if (what == Go::Fill)
                QFontDatabase::families();
        });
        keepOffThisProcessor(*helper);
    }
    // Run when the application object has its platform and before it goes on to the theme,
    // the input methods and the rest; for an application object made already, at once.
    qAddPreRoutine(&FontDatabaseLoader::start);
}

FontDatabaseLoader::~FontDatabaseLoader()
{
    wait();
}

void FontDatabaseLoader::start()
{
    tell(Go::Fill);
}

void FontDatabaseLoader::wait()
{
    // No application object came: the database needs none filled.
    tell(Go::Skip);
    if (helper) {
        helper->join();
        delete helper;
        helper = nullptr;
    }
}

} // namespace zv
