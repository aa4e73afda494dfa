// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfile.h"

#include "referee/systemreason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// What a box says of a pipe, a device or a socket under the record's name.
QString notRegular()
{
    return QCoreApplication::translate("zv::RecordFile", "It is not a regular file");
}

// Closes on every way out of a scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and says how that went: on some file systems a failed write shows only here.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// What stands behind the name: looked at through an O_PATH handle, which opens nothing, so a
// pipe or a device is never opened; only a regular file is then opened for real.
struct Entry
{
    enum Kind : std::uint8_t { Missing, Regular, Link, Other, Error };
    Kind kind = Missing;
    int error = 0;
    struct stat info
    {
    };
};

Entry lookUp(int folder, bool followLink, FileDescriptor &handle)
{
    Entry entry;
    handle.reset(::openat(folder, RecordFileName, O_PATH | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW)));
    if (!handle.valid()) {
        entry.error = errno;
        // A dangling link and a loop of links hold no record either.
        entry.kind = entry.error == ENOENT || entry.error == ELOOP ? Entry::Missing : Entry::Error;
        return entry;
    }
    if (::fstat(handle.get(), &entry.info) != 0) {
        entry.error = errno;
        entry.kind = Entry::Error;
    } else if (S_ISREG(entry.info.st_mode)) {
        entry.kind = Entry::Regular;
    } else if (S_ISLNK(entry.info.st_mode)) {
        entry.kind = Entry::Link;
    } else {
        entry.kind = Entry::Other;
    }
    return entry;
}

// Opens the regular file that the handle from lookUp stands for, and nothing else: through
// /proc when it is there, else by name again with a check that it is still the same file.
int openLookedUp(int folder, const Entry &entry, const FileDescriptor &handle, int flags, bool followLink)
{
    flags |= O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle.get());
    // /proc may be missing, or closed to a program that changed its user or group.
    int fd = ::open(self.constData(), flags);
    if (fd < 0)
        fd = ::openat(folder, RecordFileName, flags | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return -1;
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != entry.info.st_dev
        || now.st_ino != entry.info.st_ino) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
}

// The link named "record.dat", if it is one, held through a handle on the link itself: a link
// is followed only when it is the player's or the folder owner's, since anyone else who may add
// to the folder could aim it at any file of the player's. False when the name is no link.
bool holdLink(int folder, FileDescriptor &handle, struct stat &info)
{
    handle.reset(::openat(folder, RecordFileName, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!handle.valid() || ::fstat(handle.get(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        handle.reset(-1);
        return false;
    }
    return true;
}

bool madeByStranger(int folder, const struct stat &link)
{
    struct stat owner
    {
    };
    return link.st_uid != ::geteuid() && (::fstat(folder, &owner) != 0 || link.st_uid != owner.st_uid);
}

// The file opened is the one that the held link names: read through the handle, the link says
// where it leads even if another was put under the name meanwhile, and taken away again.
bool leadsTo(int folder, const FileDescriptor &link, const struct stat &file)
{
    char target[4096];
    const ssize_t length = ::readlinkat(link.get(), "", target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    struct stat named
    {
    };
    return ::fstatat(folder, target, &named, 0) == 0 && named.st_dev == file.st_dev && named.st_ino == file.st_ino;
}

QString strangersLink()
{
    return QCoreApplication::translate("zv::RecordFile", "It is a link made by another user");
}

// The names the game gives its temporary files: "record.dat.tmp-" and six letters or digits,
// and the bare "record.dat.tmp" of earlier builds.
bool isTempName(const char *name)
{
    constexpr std::size_t stem = sizeof RecordTempName - 1;
    if (std::strncmp(name, RecordTempName, stem) != 0)
        return false;
    if (name[stem] == '\0')
        return true;
    if (name[stem] != '-' || std::strlen(name) != stem + 7)
        return false;
    for (const char *c = name + stem + 1; *c; ++c) {
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
            return false;
    }
    return true;
}

QByteArray newTempName()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QByteArray(RecordTempName) + '-';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return name;
}

// The waits of a file layer nobody has handed a window's: the disk in place.
Waits &waitsInPlace()
{
    static WaitsInPlace waits;
    return waits;
}

QString pathOfRecord(const QString &folder)
{
    const QString absolute = folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath();
    return absolute.isEmpty() ? QLatin1String(RecordFileName) : QDir(absolute).filePath(QLatin1String(RecordFileName));
}

// The folder held open, or -1 with the reason in error.
int openFolder(const QString &folder, int &error)
{
    const QByteArray where = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    // Read access lets the folder be listed and synced; a folder we may only pass through is
    // still held, without it.
    int fd = ::open(where.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(where.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    return fd;
}

} // namespace

RecordFile::RecordFile() : RecordFile(QString()) {}

RecordFile::RecordFile(const QString &folder)
    : m_path(pathOfRecord(folder)), m_folder(openFolder(folder, m_folderError)), m_lock(m_folder), m_waits(&waitsInPlace())
{
}

RecordFile::~RecordFile()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

QString RecordFile::path() const
{
    return m_path;
}

bool RecordFile::exists() const
{
    struct stat info
    {
    };
    return m_folder >= 0 && ::fstatat(m_folder, RecordFileName, &info, 0) == 0 && S_ISREG(info.st_mode);
}

ReadResult RecordFile::read() const
{
    if (m_folder < 0)
        return {ReadStatus::Failed, {}, failure(m_folderError)};
    // Another user's link is never followed, for reading either: it holds no record of ours.
    FileDescriptor linkHandle;
    struct stat link
    {
    };
    const bool throughLink = holdLink(m_folder, linkHandle, link);
    if (throughLink && madeByStranger(m_folder, link))
        return {ReadStatus::Damaged, {}, {}};
    FileDescriptor handle;
    const Entry entry = lookUp(m_folder, true, handle);
    switch (entry.kind) {
    case Entry::Missing:
    case Entry::Link:
    case Entry::Other:
        // Folders, pipes, devices and sockets are no record; none of them is opened.
        return {ReadStatus::Absent, {}, {}};
    case Entry::Error:
        return {ReadStatus::Failed, {}, failure(entry.error)};
    case Entry::Regular:
        break;
    }
    const FileDescriptor file(openLookedUp(m_folder, entry, handle, O_RDONLY, true));
    if (!file.valid())
        return {ReadStatus::Failed, {}, failure(errno)};
    QByteArray head;
    if (const std::optional<int> error = readHead(file.get(), head))
        return {ReadStatus::Failed, {}, failure(*error)};
    // Through a link, only a file of one record line is a record: a longer file whose first
    // line looks like one is someone's other file.
    if (throughLink && (!holdsOneRecordLine(head) || !leadsTo(m_folder, linkHandle, entry.info)))
        return {ReadStatus::Damaged, {}, {}};
    if (const std::optional<Record> record = parseRecordLine(head))
        return {ReadStatus::Found, *record, {}};
    return {ReadStatus::Damaged, {}, {}};
}

WriteResult RecordFile::createEmpty()
{
    return replaceWith(QByteArray());
}

WriteResult RecordFile::write(const Record &record)
{
    return replaceWith(formatRecordLine(record));
}

// Written on the system's calls rather than with QSaveFile and QLockFile: both go by path,
// so neither keeps to the folder held open once the current directory changes or the folder
// is removed; QSaveFile replaces whatever a link points at, where a link is followed here only
// to a file that holds a record; QLockFile's lock outlives a killed game and is judged stale by
// a process number, where a flock ends with the process that held it.
WriteResult RecordFile::replaceWith(const QByteArray &bytes)
{
    if (m_folder < 0)
        return {WriteStatus::Failed, failure(m_folderError)};
    const Lock lock(*this);
    if (!lock.held())
        return {WriteStatus::Failed, lock.reason()};
    struct stat info
    {
    };
    if (::fstatat(m_folder, RecordFileName, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return {WriteStatus::Failed, failure(errno)};
        return replaceThroughTemp(bytes, nullptr);
    }
    if (S_ISLNK(info.st_mode))
        return rewriteInPlace(bytes, true);
    if (S_ISREG(info.st_mode))
        return replaceThroughTemp(bytes, &info);
    if (S_ISDIR(info.st_mode))
        return {WriteStatus::Failed, failure(EISDIR)};
    // A pipe, a device or a socket that someone put there on purpose stays.
    return {WriteStatus::Failed, notRegular()};
}

void RecordFile::removeOwnLeftovers()
{
    // A fresh handle on the folder, so that the listing starts at its beginning; a folder held
    // only for passing through cannot be listed, and any leftover there stays.
    const int listing = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        if (!isTempName(entry->d_name))
            continue;
        // Ours and no bigger than a record: another user's file, or anything else by that name,
        // stays where it is; under the lock no copy of ours is writing one.
        struct stat info
        {
        };
        if (::fstatat(m_folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid() && info.st_nlink == 1 && info.st_size <= RecordLongestLine)
            ::unlinkat(m_folder, entry->d_name, 0);
    }
    ::closedir(folder);
}

WriteResult RecordFile::replaceThroughTemp(const QByteArray &bytes, const struct stat *old)
{
    removeOwnLeftovers();
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    QByteArray tempName;
    FileDescriptor temp;
    // A name taken meanwhile, by anyone, is only passed over.
    for (int tries = 0; tries < 16 && !temp.valid(); ++tries) {
        tempName = newTempName();
        temp.reset(::openat(m_folder, tempName.constData(), flags, 0666));
        if (!temp.valid() && errno != EEXIST)
            break;
    }
    if (!temp.valid()) {
        const int error = errno;
        if (old && (error == EACCES || error == EPERM))
            return rewriteInPlace(bytes, false);
        return {WriteStatus::Failed, failure(error)};
    }
    const char *const tempFile = tempName.constData();
    const auto fail = [this, tempFile](int error) {
        ::unlinkat(m_folder, tempFile, 0);
        return WriteResult{WriteStatus::Failed, failure(error)};
    };
    if (old) {
        // The new file keeps the old one's owner and permissions where the system lets us; a
        // refusal only leaves it ours with the usual ones.
        [[maybe_unused]] const bool sameOwner = ::fchown(temp.get(), old->st_uid, old->st_gid) == 0;
        ::fchmod(temp.get(), old->st_mode & 0777);
    }
    if (const std::optional<QString> failed = writeAll(temp.get(), bytes)) {
        ::unlinkat(m_folder, tempFile, 0);
        return {WriteStatus::Failed, *failed};
    }
    if (const int error = syncAside(temp.get()))
        return fail(error);
    if (temp.close() != 0)
        return fail(errno);
    // Whatever was put under the name meanwhile, other than a regular file, is left alone.
    struct stat info
    {
    };
    if (::fstatat(m_folder, RecordFileName, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
        ::unlinkat(m_folder, tempFile, 0);
        return {WriteStatus::Failed, notRegular()};
    }
    if (::renameat(m_folder, tempFile, m_folder, RecordFileName) != 0) {
        const int error = errno;
        // A folder with the sticky bit lets us add a file but not replace another user's.
        if (old && (error == EACCES || error == EPERM)) {
            ::unlinkat(m_folder, tempFile, 0);
            return rewriteInPlace(bytes, false);
        }
        return fail(error);
    }
    // The rename is done and the record readable; syncing the folder only makes it outlast
    // a power cut, and a folder held for passing through cannot be synced.
    m_waits->aside([this] { ::fsync(m_folder); });
    return {WriteStatus::Written, {}};
}

WriteResult RecordFile::rewriteInPlace(const QByteArray &bytes, bool throughLink)
{
    FileDescriptor linkHandle;
    struct stat link
    {
    };
    const bool linkHeld = throughLink && holdLink(m_folder, linkHandle, link);
    if (linkHeld && madeByStranger(m_folder, link))
        return {WriteStatus::Failed, strangersLink()};
    FileDescriptor handle;
    const Entry entry = lookUp(m_folder, throughLink, handle);
    if (entry.kind == Entry::Error)
        return {WriteStatus::Failed, failure(entry.error)};
    if (entry.kind == Entry::Missing)
        return {WriteStatus::Failed, throughLink ? QCoreApplication::translate("zv::RecordFile", "It is a link to a file that does not exist")
                                                 : failure(ENOENT)};
    if (entry.kind != Entry::Regular)
        return {WriteStatus::Failed, throughLink ? QCoreApplication::translate("zv::RecordFile", "It is a link to something other than a file")
                                                 : notRegular()};
    // A link is followed only to a file that is ours to overwrite: empty or holding one record
    // line and nothing more, so nothing else of the player's is lost.
    if (throughLink && entry.info.st_size > RecordLongestLine)
        return {WriteStatus::Failed, QCoreApplication::translate("zv::RecordFile", "It is a link to a file that holds more than a best record")};
    FileDescriptor file(openLookedUp(m_folder, entry, handle, O_RDWR, throughLink));
    if (!file.valid())
        return {WriteStatus::Failed, failure(errno)};

    QByteArray old;
    if (const std::optional<int> error = readHead(file.get(), old))
        return {WriteStatus::Failed, failure(*error)};
    if (throughLink && !old.isEmpty() && !parseRecordLine(old))
        return {WriteStatus::Failed, QCoreApplication::translate("zv::RecordFile", "It is a link to a file that holds no best record")};
    if (throughLink && !old.isEmpty() && !holdsOneRecordLine(old))
        return {WriteStatus::Failed, QCoreApplication::translate("zv::RecordFile", "It is a link to a file that holds more than a best record")};
    // The link changed while the file was opened: what was opened may be anyone's choice.
    if (throughLink && (!linkHeld || !leadsTo(m_folder, linkHandle, entry.info)))
        return {WriteStatus::Failed, strangersLink()};

    // The new line goes over the old one from the start, then the file is cut to it: until the
    // cut the first line is already the new record, so a kill in between loses nothing.
    if (const std::optional<QString> failed = writeAll(file.get(), bytes)) {
        // Put the old bytes back as well as the disk allows.
        if (writeAll(file.get(), old) == std::nullopt) {
            [[maybe_unused]] const bool restored = ::ftruncate(file.get(), old.size()) == 0;
        }
        return {WriteStatus::Failed, *failed};
    }
    if (::ftruncate(file.get(), bytes.size()) != 0)
        return {WriteStatus::Failed, failure(errno)};
    if (const int error = syncAside(file.get()))
        return {WriteStatus::Failed, failure(error)};
    if (file.close() != 0)
        return {WriteStatus::Failed, failure(errno)};
    return {WriteStatus::Written, {}};
}

std::optional<int> RecordFile::readHead(int fd, QByteArray &head) const
{
    head.resize(RecordReadLimit);
    qsizetype got = 0;
    while (got < head.size()) {
        const ssize_t n = readBytes(fd, head.data() + got, static_cast<std::size_t>(head.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        got += n;
    }
    head.truncate(got);
    return std::nullopt;
}

std::optional<QString> RecordFile::writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = writeBytes(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done),
                                     static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failure(n < 0 ? errno : ENOSPC);
        done += n;
    }
    return std::nullopt;
}

QString RecordFile::failure(int error) const
{
    struct stat folder
    {
    };
    if (error == ENOENT && m_folder >= 0 && ::fstat(m_folder, &folder) == 0 && folder.st_nlink == 0)
        return QCoreApplication::translate("zv::RecordFile", "Its folder has been removed");
    return systemReason(error);
}

RecordFile::Lock::Lock(RecordFile &file) : m_file(file)
{
    const std::optional<QString> refused = m_file.m_lock.take();
    m_held = !refused;
    if (refused)
        m_reason = *refused;
}

RecordFile::Lock::~Lock()
{
    if (m_held)
        m_file.m_lock.release();
}

ssize_t RecordFile::writeBytes(int fd, const char *data, std::size_t size, off_t offset)
{
    return ::pwrite(fd, data, size, offset);
}

int RecordFile::syncFile(int fd)
{
    return ::fsync(fd);
}

void RecordFile::setWaits(Waits &waits)
{
    m_waits = &waits;
    m_lock.setWaits(waits);
}

QString RecordFile::lockPath() const
{
    return m_lock.path();
}

int RecordFile::syncAside(int fd)
{
    // The disk may take its time over a sync: the window's own waits keep it painting.
    int error = 0;
    m_waits->aside([this, fd, &error] { error = syncFile(fd) == 0 ? 0 : errno; });
    return error;
}

ssize_t RecordFile::readBytes(int fd, char *data, std::size_t size) const
{
    return ::read(fd, data, size);
}

} // namespace zv
