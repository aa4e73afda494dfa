// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordlock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// A folder that no other user can enter or put anything in: ours, not a link, closed to group
// and others.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    return !path.isEmpty() && path.startsWith('/') && ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Where the locks of the records go. $XDG_RUNTIME_DIR is made for it; without one (a shell
// without a login session, su, a service), a folder of the game's own in the player's cache
// folder, made closed to others, which a stranger cannot make first as one could in /tmp.
// A runtime folder that cannot take the lock (no free inode, no room) is passed over for the
// next place.
QString privateFolder(bool runtimeToo = true)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeToo && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (!cache.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            const passwd *user = ::getpwuid(::geteuid());
            home = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
        }
        if (!home.startsWith('/'))
            return QString();
        cache = home + "/.cache";
    }
    ::mkdir(cache.constData(), 0700);
    const QByteArray own = cache + "/zorvane";
    ::mkdir(own.constData(), 0700);
    return isPrivateFolder(own) ? QFile::decodeName(own) : QString();
}

// The lock lives in a folder of the player's own: a stranger who can read the game's folder
// could lock it, and so could hold every write of ours up for as long as he likes.
int openLockFile(const QString &path)
{
    const QByteArray where = QFile::encodeName(path);
    int fd = ::open(where.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    struct stat info
    {
    };
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

// The lock of a file layer nobody has handed a window's waits: one more try.
Waits &waitsInPlace()
{
    static WaitsInPlace waits;
    return waits;
}

} // namespace

RecordLock::RecordLock(int folder) : m_folder(folder), m_waits(&waitsInPlace()) {}

RecordLock::~RecordLock()
{
    if (m_file >= 0)
        ::close(m_file);
}

void RecordLock::setWaits(Waits &waits)
{
    m_waits = &waits;
}

QString RecordLock::path() const
{
    // Worked out at the first write, so that a game that sets no record makes no lock file.
    if (m_path.isEmpty() && !m_passedOver)
        m_path = pathIn(privateFolder());
    return m_path;
}

QString RecordLock::pathIn(const QString &folder) const
{
    struct stat info
    {
    };
    if (folder.isEmpty() || m_folder < 0 || ::fstat(m_folder, &info) != 0)
        return QString();
    return QStringLiteral("%1/zorvane-record-%2-%3.lock")
        .arg(folder)
        .arg(static_cast<quint64>(info.st_dev))
        .arg(static_cast<quint64>(info.st_ino));
}

std::optional<QString> RecordLock::take()
{
    if (m_depth > 0 || m_folder < 0) {
        ++m_depth;
        return std::nullopt;
    }
    if (path().isEmpty()) {
        // Nowhere of the player's own to keep it (no runtime folder, no home to write in): the
        // write goes unlocked, as on a file system without locks. It is still whole; only the
        // check against another copy at the same moment is lost, and no record is refused.
        ++m_depth;
        return std::nullopt;
    }
    if (m_file < 0) {
        m_file = openLockFile(m_path);
        if (m_file < 0) {
            // The runtime folder is full or holds something else by the lock's name: the cache
            // folder is the next place, and without it the write goes unlocked, as above. The
            // record is refused only for a reason of its own.
            const QString next = pathIn(privateFolder(false));
            m_path = next != m_path ? next : QString();
            m_file = m_path.isEmpty() ? -1 : openLockFile(m_path);
            if (m_file < 0) {
                m_path.clear();
                m_passedOver = true;
                ++m_depth;
                return std::nullopt;
            }
        }
    }
    const auto attempt = [this] {
        int result = 0;
        while ((result = ::flock(m_file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        // A file system without locks leaves the write whole; only the check against another
        // copy is lost.
        return result == 0 || (errno != EWOULDBLOCK && errno != EAGAIN);
    };
    // Another copy is writing: the window layer waits for it, the rules run no events of their own.
    if (!attempt() && !m_waits->retry(attempt, RecordLockWaitMs))
        return QCoreApplication::translate("zv::RecordFile", "Another copy of the game has held its lock for too long");
    ++m_depth;
    return std::nullopt;
}

void RecordLock::release()
{
    if (--m_depth > 0 || m_file < 0)
        return;
    ::flock(m_file, LOCK_UN);
}

} // namespace zv
