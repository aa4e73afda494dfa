// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startuphelper.h"

#include "widgets/fontloader.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QImageReader>

#include <sched.h>

namespace zv {

namespace {

void *prepare(void *processMask)
{
    // Listing the formats loads every plugin; Qt keeps them, for every reader, on the main
    // thread.
    QImageReader::supportedImageFormats();
    // The bus's first use starts Qt's bus thread, which takes this thread's processors for the
    // whole run: it gets the process's own, not the ones kept off the main thread's.
    const auto *mask = static_cast<const cpu_set_t *>(processMask);
    if (CPU_COUNT(mask) > 0)
        pthread_setaffinity_np(pthread_self(), sizeof *mask, mask);
    // The connection stays open in Qt's keeping; this handle to it is let go.
    QDBusConnection::sessionBus();
    return nullptr;
}

} // namespace

StartUpHelper::StartUpHelper()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    CPU_ZERO(&m_processMask);
    if (sched_getaffinity(0, sizeof m_processMask, &m_processMask) != 0)
        CPU_ZERO(&m_processMask);
    cpu_set_t elsewhere;
    const bool away = otherProcessors(elsewhere);
    m_running = startThread(&m_helper, prepare, &m_processMask, away ? &elsewhere : nullptr) == 0;
}

StartUpHelper::~StartUpHelper()
{
    if (m_running)
        pthread_join(m_helper, nullptr);
}

} // namespace zv
