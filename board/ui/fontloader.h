#pragma once

#include <pthread.h>

namespace zv {

// Keeps a helper thread just made off the processor the calling thread runs on, where it would
// wait for it or make it wait (when there is another processor to run on).
void keepOffThisProcessor(pthread_t thread);

// Reads fontconfig's configuration and font caches on a helper thread, on another processor
// than the main thread's, while the main thread makes the application object: they need no
// application object, and reading them is most of the 4 to 6 ms of filling Qt's font database.
// The database itself is then filled on the main thread at its first font question, in the
// main heap, where the window's allocations reuse what the filling freed.
//
// Make one first thing in main() and wait() for it before the first font question: a question
// asked while the helper still reads would make fontconfig read its configuration twice. Where
// no thread can be started (a tight memory limit), the main thread reads them itself.
class FontDatabaseLoader
{
public:
    FontDatabaseLoader();
    ~FontDatabaseLoader();

    FontDatabaseLoader(const FontDatabaseLoader &) = delete;
    FontDatabaseLoader &operator=(const FontDatabaseLoader &) = delete;

    void wait();

private:
    pthread_t m_helper{};
    bool m_running = false;
};

} // namespace zv
