// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include <pthread.h>
#include <sched.h>

namespace zv {

// The stack of every thread the game starts, its own helpers and Qt's (the X event reader, the
// session bus, the painter's helper), whatever the stack limit: their work is shallow, and a
// thread sized by ulimit -s gets too little under a small limit and a lot of address space
// under a large one.
inline constexpr std::size_t ThreadStackSize = 1024 * 1024;

// pthread_create with that stack, and, when processors is given, on those processors from its
// first instruction; its answer. It says so when it cannot, where std::thread would throw.
int startThread(pthread_t *thread, void *(*work)(void *), void *argument, const cpu_set_t *processors = nullptr);

// The processors of this process other than the one the calling thread runs on, for a helper
// thread that would wait for it or make it wait; false when there is no other.
bool otherProcessors(cpu_set_t &allowed);

// Reads fontconfig's configuration and font caches on a helper thread, on another processor
// than the main thread's, while the main thread makes the application object: they need no
// application object, and reading them is most of the work of filling Qt's font database.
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
    // Why the helper could not be started (pthread_create's answer), 0 when it was.
    int startError() const { return m_startError; }

private:
    pthread_t m_helper{};
    bool m_running = false;
    int m_startError = 0;
};

} // namespace zv
