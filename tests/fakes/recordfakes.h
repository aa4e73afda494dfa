#pragma once

// Test helpers for the record file: a scratch current directory and a file layer whose disk
// can be made to fail, which a read-only folder cannot do when the tests run as root.

#include "referee/recordfile.h"
#include "referee/recordview.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace zv::test {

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

class FailingRecordFile : public RecordFile
{
public:
    // When set, opening for reading fails with this reason.
    std::optional<QString> readFailure;
    // When set, a write stops half way with this reason, as a full disk would; the first
    // writesBeforeFailure writes still succeed.
    std::optional<QString> writeFailure;
    int writesBeforeFailure = 0;
    int writes = 0;

protected:
    std::optional<QString> openForReading(QFile &file) const override
    {
        if (readFailure)
            return readFailure;
        return RecordFile::openForReading(file);
    }

    std::optional<QString> writeBytes(QFileDevice &file, const QByteArray &bytes) override
    {
        const bool fail = writeFailure && writes >= writesBeforeFailure;
        ++writes;
        if (!fail)
            return RecordFile::writeBytes(file, bytes);
        file.write(bytes.left(bytes.size() / 2));
        return writeFailure;
    }
};

// Keeps every record the game asked to show, in order.
class RecordingView : public RecordView
{
public:
    QList<Record> shown;
    std::function<void()> whileShowing;

    void ShowBestRecord(const Record &record) override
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
