// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtwaits.h"

#include "widgets/fontloader.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace zv {

bool QtWaits::retry(const std::function<bool()> &attempt, int boundMs)
{
    QEventLoop loop;
    bool had = false;
    // A lock gives no word when it is let go, so it is tried again: often enough that the other
    // copy's end is met within a frame or two, seldom enough that the window does not notice.
    constexpr int AgainMs = 20;
    QTimer again;
    again.setInterval(AgainMs);
    QObject::connect(&again, &QTimer::timeout, &loop, [&] {
        if (attempt()) {
            had = true;
            loop.quit();
        }
    });
    QTimer bound;
    bound.setSingleShot(true);
    bound.setInterval(boundMs);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    again.start();
    bound.start();
    // Every event goes on, the window manager's close among them, which Qt would otherwise keep
    // back as input and then drop under the box that follows: the window's gate refuses or holds
    // each command. A program that is ending leaves at once.
    loop.exec();
    return had;
}

void QtWaits::aside(const std::function<void()> &work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    // The stack every thread of the game gets, whatever the stack limit.
    thread->setStackSize(static_cast<uint>(ThreadStackSize));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        // No thread to be had: the work runs here, and the window waits for it.
        work();
        return;
    }
    loop.exec();
    // A loop left early, as the program ends, still waits for the work, which uses the caller's data.
    thread->wait();
}

} // namespace zv
