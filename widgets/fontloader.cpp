// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontloader.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace zv {

// A thread just made shares its maker's processor until the scheduler moves one of them, and
// on a recent kernel it may run there first while the maker, woken by the display server's
// reply, waits its turn. Beside it, on any other processor, it delays
// nothing.
bool otherProcessors(cpu_set_t &allowed)
{
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed)
        || CPU_COUNT(&allowed) < 2)
        return false;
    CPU_CLR(here, &allowed);
    return true;
}

int startThread(pthread_t *thread, void *(*work)(void *), void *argument, const cpu_set_t *processors)
{
    pthread_attr_t attributes;
    if (const int error = pthread_attr_init(&attributes))
        return error;
    int error = pthread_attr_setstacksize(&attributes, ThreadStackSize);
    if (error == 0 && processors)
        error = pthread_attr_setaffinity_np(&attributes, sizeof *processors, processors);
    if (error == 0)
        error = pthread_create(thread, &attributes, work, argument);
    pthread_attr_destroy(&attributes);
    return error;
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
    cpu_set_t elsewhere;
    const bool away = otherProcessors(elsewhere);
    m_startError = startThread(&m_helper, readConfiguration, nullptr, away ? &elsewhere : nullptr);
    m_running = m_startError == 0;
    if (!m_running)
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
