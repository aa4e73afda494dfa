#include "recordfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zv {

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');

QString reasonOf(const QFileDevice &file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

bool breaksTheLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString recordDateText(const Date &date)
{
    const QChar zero = QLatin1Char('0');
    return QStringLiteral("%1-%2-%3")
        .arg(date.month, 2, 10, zero)
        .arg(date.day, 2, 10, zero)
        .arg(date.year, 4, 10, zero);
}

QString sanitizeRecordName(const QString &name)
{
    QString clean = name;
    for (QChar &c : clean) {
        if (c == Quote)
            c = QLatin1Char('\'');
        else if (breaksTheLine(c))
            c = QLatin1Char(' ');
    }
    return clean;
}

QByteArray formatRecordLine(const Record &record)
{
    const QString line = record.time.toString() + Comma + Quote + record.date + Quote + Comma
        + Quote + sanitizeRecordName(record.name) + Quote + QLatin1String("\r\n");
    return line.toUtf8();
}

QStringList splitRecordLine(QStringView line)
{
    QStringList fields;
    if (line.isEmpty())
        return fields;
    qsizetype at = 0;
    for (;;) {
        qsizetype first = at;
        while (first < line.size() && (line[first] == QLatin1Char(' ') || line[first] == QLatin1Char('\t')))
            ++first;
        qsizetype comma = -1;
        if (first < line.size() && line[first] == Quote) {
            const qsizetype close = line.indexOf(Quote, first + 1);
            if (close < 0) {
                // An unclosed quote runs to the end of the line.
                fields.append(line.sliced(first + 1).toString());
                return fields;
            }
            fields.append(line.sliced(first + 1, close - first - 1).toString());
            comma = line.indexOf(Comma, close + 1);
        } else {
            comma = line.indexOf(Comma, at);
            const QStringView field = comma < 0 ? line.sliced(at) : line.sliced(at, comma - at);
            fields.append(field.trimmed().toString());
        }
        if (comma < 0)
            return fields;
        at = comma + 1;
    }
}

std::optional<Record> parseRecordLine(QByteArrayView bytes)
{
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const QString line = QString::fromUtf8(bytes.first(end));
    const QStringList fields = splitRecordLine(line);
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<Currency> time = Currency::parse(fields[0]);
    if (!time || *time < Currency())
        return std::nullopt;
    return Record{*time, fields[1], fields[2]};
}

QString RecordFile::path()
{
    return QDir::current().absoluteFilePath(QLatin1String(RecordFileName));
}

bool RecordFile::exists() const
{
    // Files only, without System: a folder, a pipe or a device of that name is no record, and
    // opening a pipe would block the game.
    const QString name = QLatin1String(RecordFileName);
    const QStringList found = QDir::current().entryList(
        {name}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    return found.contains(name, Qt::CaseSensitive);
}

ReadResult RecordFile::read() const
{
    if (!exists())
        return {ReadStatus::Absent, {}, {}};
    QFile file(path());
    if (const std::optional<QString> failure = openForReading(file))
        return {ReadStatus::Failed, {}, *failure};
    const QByteArray head = file.read(RecordReadLimit);
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Failed, {}, reasonOf(file)};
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

WriteResult RecordFile::replaceWith(const QByteArray &bytes)
{
    // QSaveFile writes beside the target, syncs it to disk and renames it over the old file;
    // it never falls back to writing the target in place unless told to.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return {WriteStatus::Failed, reasonOf(file)};
    if (const std::optional<QString> failure = writeBytes(file, bytes)) {
        file.cancelWriting();
        return {WriteStatus::Failed, *failure};
    }
    if (!file.commit())
        return {WriteStatus::Failed, reasonOf(file)};
    return {WriteStatus::Written, {}};
}

std::optional<QString> RecordFile::openForReading(QFile &file) const
{
    if (file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return reasonOf(file);
}

std::optional<QString> RecordFile::writeBytes(QFileDevice &file, const QByteArray &bytes)
{
    if (file.write(bytes) == bytes.size())
        return std::nullopt;
    return reasonOf(file);
}

} // namespace zv
