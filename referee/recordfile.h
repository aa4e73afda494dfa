#pragma once

#include "board/services.h"
#include "referee/currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QFile;
class QFileDevice;

namespace zv {

inline constexpr char RecordFileName[] = "record.dat";

// The best record as one line of "record.dat" holds it.
struct Record
{
    Currency time;
    QString date; // mm-dd-yyyy
    QString name;

    friend bool operator==(const Record &, const Record &) = default;
};

enum class ReadStatus : std::uint8_t {
    Found,   // a well-formed record
    Absent,  // no regular file of exactly that name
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

// Only this much of the file is ever read, so a huge or binary file cannot stall the game.
inline constexpr qint64 RecordReadLimit = 4096;

QString recordDateText(const Date &date);
// A name that keeps the line readable: quotes become apostrophes, control characters blanks.
QString sanitizeRecordName(const QString &name);
// The line byte for byte, CR LF included; the name is sanitised on the way.
QByteArray formatRecordLine(const Record &record);
// The fields of the first line: commas outside quotes split, a quoted field ends at its closing
// quote (the rest up to the comma is dropped), an unquoted field is trimmed.
QStringList splitRecordLine(QStringView line);
// Nullopt for fewer than three fields or a time that no game can have.
std::optional<Record> parseRecordLine(QByteArrayView bytes);

// "record.dat" in the current directory: looked up, read and replaced as a whole. The current
// directory is taken afresh on every call.
class RecordFile
{
public:
    virtual ~RecordFile() = default;

    static QString path();
    // The directory lookup: true only for a regular file named exactly "record.dat".
    bool exists() const;
    ReadResult read() const;
    // The first record's empty file, made before the winner is asked for a name.
    WriteResult createEmpty();
    // Replaces the file through a temporary file beside it, so a failure keeps the old record.
    WriteResult write(const Record &record);

protected:
    // The seams where the file meets the disk, each giving nullopt when it worked and the
    // system's reason otherwise. Tests override them to fail the way a locked file or a full
    // disk would, which a read-only folder cannot do when the tests run as root.
    virtual std::optional<QString> openForReading(QFile &file) const;
    virtual std::optional<QString> writeBytes(QFileDevice &file, const QByteArray &bytes);

private:
    WriteResult replaceWith(const QByteArray &bytes);
};

} // namespace zv
