// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line format of "record.dat" (referee/recordline) over arbitrary bytes: a record only when
// the first line holds one, never a negative time, and a record written back out reads back as
// the file would keep it. The same bytes taken as a name and a date of any characters must also
// make a line that reads back whole. The bytes are also stored as "record.dat" and read through
// the file layer the game uses, which must find what the line format finds.

#include "referee/recordfile.h"
#include "referee/recordline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace zv;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool store(const QByteArray &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && done == size;
}

// Any name and date, as UTF-16 with whatever halves of pairs and controls the bytes give.
void writesWhatItReads(const std::uint8_t *data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    std::uint64_t units = 0;
    std::memcpy(&units, data, std::min<std::size_t>(size, sizeof units));
    const Record record{Currency::fromUnits(static_cast<std::int64_t>(units >> 1)), text.left(12), text};

    const QByteArray line = formatRecordLine(record);
    require(line.size() <= RecordLongestLine);
    const std::optional<Record> back = parseRecordLine(line);
    require(back.has_value());
    require(back->time == record.time);
    require(back->name == sanitizeRecordName(record.name));
    require(formatRecordLine(*back) == line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // In memory where there is such a folder: the run makes a file per input.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz-record-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/fuzz-record-XXXXXX"));
    static RecordFile file(folder.path());
    static const QByteArray path = QFile::encodeName(file.path());
    require(folder.isValid());
    require(store(path, data, size));

    writesWhatItReads(data, size);

    const ReadResult read = file.read();
    const QByteArrayView head(reinterpret_cast<const char *>(data),
                              static_cast<qsizetype>(std::min<std::size_t>(size, RecordReadLimit)));
    const std::optional<Record> parsed = parseRecordLine(head);
    require(read.status == (parsed ? ReadStatus::Found : ReadStatus::Damaged));
    if (!parsed)
        return 0;
    require(read.record == *parsed);
    require(parsed->time >= Currency());

    // Written back, the line stays within what the reader takes in and gives back the time,
    // and the date and name as the writer keeps them.
    const QByteArray line = formatRecordLine(*parsed);
    require(line.size() <= RecordLongestLine);
    const std::optional<Record> again = parseRecordLine(line);
    require(again.has_value());
    require(again->time == parsed->time);
    require(again->name == sanitizeRecordName(parsed->name));
    require(again->date.size() <= RecordDateLimit);
    require(formatRecordLine(*again) == line);
    return 0;
}
