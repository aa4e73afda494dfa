// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threads that the start-up helper leaves behind (Qt's session bus thread, started by the
// helper's first use of the bus) run on the process's own processors, not on the ones the helper
// was kept to while the main thread built the window.

#include "app/startuphelper.h"
#include "xserver/ownxserver.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sched.h>

namespace {

// Each thread of this process: its name and its Cpus_allowed_list, as /proc shows them.
QMap<QString, QString> threadProcessors()
{
    QMap<QString, QString> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        QString name;
        QString allowed;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("Cpus_allowed_list:"))
                allowed = QString::fromUtf8(line.mid(18).trimmed());
        }
        threads.insert(task + QLatin1Char(' ') + name, allowed);
    }
    return threads;
}

} // namespace

class TstStartUpThreads : public QObject
{
    Q_OBJECT

private slots:
    void threadsOutlivingStartUpRunOnTheProcessorsOfTheProcess()
    {
        cpu_set_t process;
        QVERIFY(sched_getaffinity(0, sizeof process, &process) == 0);
        if (CPU_COUNT(&process) < 2)
            QSKIP("one processor: the helper is kept off none");
        const QString own = threadProcessors().value(QStringLiteral("%1 %2").arg(::gettid()).arg(QStringLiteral("tst_startupthre")));
        QVERIFY2(!own.isEmpty(), "the main thread is not found in /proc/self/task");
        {
            const zv::StartUpHelper helper;
        }
        const QMap<QString, QString> threads = threadProcessors();
        bool busThread = false;
        for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
            busThread = busThread || it.key().endsWith(QLatin1String(" QDBusConnection"));
            QVERIFY2(it.value() == own, qPrintable(QStringLiteral("thread %1 runs on %2, the process on %3")
                                                        .arg(it.key(), it.value(), own)));
        }
        QVERIFY2(busThread, "the helper started no session bus thread");
    }
};

int main(int argc, char *argv[])
{
    return execOnOwnXServer<TstStartUpThreads>(argc, argv);
}

#include "tst_startupthreads.moc"
