#pragma once

// Test helpers for the record file: a scratch current directory and a file layer whose disk
// can be made to fail, which a read-only folder cannot do when the tests run as root.

#include "referee/recordfile.h"
#include "referee/recordview.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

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
