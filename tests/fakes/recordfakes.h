// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Test helpers for the record file: a scratch current directory and a file layer whose disk
// can be made to fail, which a read-only folder cannot do when the tests run as root.

#include "referee/recordfile.h"
#include "referee/recordview.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {

// Gives the process, and the processes it starts, a private XDG_RUNTIME_DIR of its own for the
// record's locks while it lives, so that tests neither leave lock files in the tester's own
// folders nor meet a copy of the game the tester is playing.
class PrivateRuntimeDir
{
public:
    PrivateRuntimeDir() : m_previous(qgetenv("XDG_RUNTIME_DIR")), m_had(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        // QTemporaryDir makes its folder closed to others, as a runtime folder must be.
        if (m_dir.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~PrivateRuntimeDir()
    {
        if (m_had)
            qputenv("XDG_RUNTIME_DIR", m_previous);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    PrivateRuntimeDir(const PrivateRuntimeDir &) = delete;
    PrivateRuntimeDir &operator=(const PrivateRuntimeDir &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_had;
};

// Makes a fresh empty directory current and restores the previous one when it goes.
class ScratchCurrentDir
{
public:
    ScratchCurrentDir() : m_previous(QDir::currentPath()) { m_ok = m_dir.isValid() && QDir::setCurrent(m_dir.path()); }
    ~ScratchCurrentDir() { QDir::setCurrent(m_previous); }
    ScratchCurrentDir(const ScratchCurrentDir &) = delete;
    ScratchCurrentDir &operator=(const ScratchCurrentDir &) = delete;

    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Fails the disk's calls with the system's own error numbers, so the reasons shown are the
// system's words ("No space left on device").
class FailingRecordFile : public RecordFile
{
public:
    using RecordFile::RecordFile;

    // When non-zero, reading fails with this error.
    int readError = 0;
    // When non-zero, a write stops half way with this error, as a full disk would; the first
    // writesBeforeFailure writes still succeed. An empty write counts as one.
    int writeError = 0;
    int writesBeforeFailure = 0;
    int writes = 0;
    // When non-zero, syncing to disk fails with this error, as a full disk with delayed
    // allocation does after every write has been taken.
    int syncError = 0;

protected:
    ssize_t writeBytes(int fd, const char *data, std::size_t size, off_t offset) override
    {
        if (!failing())
            return RecordFile::writeBytes(fd, data, size, offset);
        // The first half gets through, and the call for the rest meets the full disk.
        if (offset == 0 && size > 1)
            return RecordFile::writeBytes(fd, data, size / 2, offset);
        ++writes;
        errno = writeError;
        return -1;
    }

    int syncFile(int fd) override
    {
        // Every write ends here, a write of nothing too, so the first record's empty file can
        // fail as well.
        const bool fail = failing();
        ++writes;
        if (fail || syncError) {
            errno = fail ? writeError : syncError;
            return -1;
        }
        return RecordFile::syncFile(fd);
    }

    ssize_t readBytes(int fd, char *data, std::size_t size) const override
    {
        if (readError) {
            errno = readError;
            return -1;
        }
        return RecordFile::readBytes(fd, data, size);
    }

private:
    bool failing() const { return writeError != 0 && writes >= writesBeforeFailure; }
};

// Keeps every record the game asked to show, in order.
class RecordingView : public RecordView
{
public:
    QList<Record> shown;
    int noneTold = 0;
    std::function<void()> whileShowing;

    void noBestRecord() override { ++noneTold; }

    void showBestRecord(const Record &record) override
    {
        shown.append(record);
        if (whileShowing)
            whileShowing();
    }
};

// Another process that holds locks until it is ended; holding() is false when it could not take
// them.
class LockHolder
{
public:
    // Takes an exclusive flock on each path, and a read lock of fcntl's kind on each regular
    // file among them, as the given user when uid is not -1.
    explicit LockHolder(const QStringList &paths, uid_t uid = uid_t(-1))
    {
        // Made before the fork: the child of a program with threads calls nothing that allocates.
        std::vector<QByteArray> names;
        for (const QString &path : paths)
            names.push_back(QFile::encodeName(path));
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_hold, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(m_hold[1]);
            if (uid != uid_t(-1) && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0
                                     || ::setresuid(uid, uid, uid) != 0))
                ::_exit(3);
            for (const QByteArray &name : names) {
                const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
                struct stat info
                {
                };
                if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0)
                    ::_exit(4);
                struct flock range
                {
                };
                range.l_type = F_RDLCK;
                range.l_whence = SEEK_SET;
                if (S_ISREG(info.st_mode) && ::fcntl(fd, F_SETLK, &range) != 0)
                    ::_exit(5);
            }
            const char byte = 'r';
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(6);
            // Until the test closes its end.
            char end;
            while (::read(m_hold[0], &end, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_hold[0]);
        m_hold[0] = -1;
        char byte = 0;
        if (m_pid < 0 || ::read(ready[0], &byte, 1) != 1)
            stop();
        ::close(ready[0]);
    }
    ~LockHolder() { stop(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool holding() const { return m_pid > 0; }

    // Lets go: the locks are free once this returns.
    void stop()
    {
        if (m_hold[1] >= 0)
            ::close(m_hold[1]);
        m_hold[1] = -1;
        if (m_pid > 0) {
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
};

inline QByteArray fileBytes(const QString &name = QLatin1String(RecordFileName))
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeFileBytes(const QByteArray &bytes, const QString &name = QLatin1String(RecordFileName))
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace zv::test
