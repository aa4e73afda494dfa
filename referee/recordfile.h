// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/waits.h"
#include "referee/recordline.h"
#include "referee/recordlock.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

#include <sys/types.h>

struct stat;

namespace zv {

inline constexpr char RecordFileName[] = "record.dat";
// A new record is written to a file of its own beside "record.dat", named this with six
// random letters after a dash and made with O_EXCL, so no file of another user can stand in
// its way, then renamed over "record.dat". One left behind by a killed game of ours (the bare
// name is what earlier builds used) is known by its name, its owner and its size, and removed
// by the next write.
inline constexpr char RecordTempName[] = "record.dat.tmp";

// Only this much of the file is ever read, so a huge or binary file cannot stall the game.
inline constexpr qint64 RecordReadLimit = 4096;
static_assert(RecordLongestLine <= RecordReadLimit);

enum class ReadStatus : std::uint8_t {
    Found,   // a well-formed record
    Absent,  // no regular file of that name, the link to one included
    Damaged, // a file without a usable record: callers treat it as absent
    Failed,  // the file is there but the system would not let us read it
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Absent;
    Record record;  // meaningful when Found
    QString reason; // the system's words when Failed
};

enum class WriteStatus : std::uint8_t { Written, Failed };

struct WriteResult
{
    WriteStatus status = WriteStatus::Written;
    QString reason; // the system's words when Failed
};

// "record.dat" in the folder the game started in: looked up, read and replaced as a whole.
// The folder is held open from construction, so a later change of the current directory, or
// the folder's removal, never sends the record anywhere else. A link named "record.dat" is
// followed only when the player or the folder's owner made it, and only to a regular file that
// is empty or holds one record line and nothing more; nothing else behind the name (pipe,
// device, socket, folder, someone else's file or link) is ever opened for writing, written
// through or renamed over, and no look-up can block.
class RecordFile
{
public:
    // The current directory, as it is now.
    RecordFile();
    explicit RecordFile(const QString &folder);
    virtual ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // The file's absolute path as it was when the folder was taken, for messages.
    QString path() const;
    // One look-up: true for a regular file of that name, or a link to one.
    bool exists() const;
    ReadResult read() const;
    // The first record's empty file, made before the winner is asked for a name.
    WriteResult createEmpty();
    // Replaces the file through a temporary file beside it, so a failure keeps the old record.
    // When the folder refuses a new file but the file itself is writable, and when "record.dat"
    // is a link, the file is rewritten in place instead.
    WriteResult write(const Record &record);

    // Who waits for another copy's lock and for the disk's syncs: the window's event loop in the
    // game. Without one, a held lock is tried once more and the disk is waited for in place.
    void setWaits(Waits &waits);

    // Where the lock of this folder's record lives (RecordLock::path); empty for none.
    QString lockPath() const;

    // Holds the lock that every copy of the game of this user takes around its writes, for as
    // long as it lives; the file layer's own writes take it too, and taking it again inside is
    // harmless. Held by another copy, it is tried again for RecordLockWaitMs through the
    // file's Waits, which run no command meanwhile; a lock that cannot be had is not held, and
    // reason() says why.
    class Lock
    {
    public:
        explicit Lock(RecordFile &file);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

        bool held() const { return m_held; }
        QString reason() const { return m_reason; }

    private:
        RecordFile &m_file;
        bool m_held = false;
        QString m_reason;
    };

protected:
    // The calls where the file meets the disk, with the system's own contract: the count done,
    // or -1 with errno set. Tests override them to fail as a full disk or a bad sector would,
    // which a read-only folder cannot do when the tests run as root.
    virtual ssize_t writeBytes(int fd, const char *data, std::size_t size, off_t offset);
    virtual int syncFile(int fd);
    virtual ssize_t readBytes(int fd, char *data, std::size_t size) const;

private:
    WriteResult replaceWith(const QByteArray &bytes);
    // old is the file being replaced, or null for the first one.
    WriteResult replaceThroughTemp(const QByteArray &bytes, const struct stat *old);
    WriteResult rewriteInPlace(const QByteArray &bytes, bool throughLink);
    // The first RecordReadLimit bytes, or the error that stopped the reading.
    std::optional<int> readHead(int fd, QByteArray &head) const;
    std::optional<QString> writeAll(int fd, const QByteArray &bytes);
    QString failure(int error) const;
    // syncFile through the Waits' aside: 0, or the error it met.
    int syncAside(int fd);
    void removeOwnLeftovers();

    QString m_path;
    int m_folderError = 0; // why the folder could not be opened: before m_folder, whose opening sets it
    int m_folder = -1;     // the folder, held open; -1 when it could not be opened
    RecordLock m_lock;
    Waits *m_waits = nullptr;
};

} // namespace zv
