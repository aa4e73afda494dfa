// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordline.h"

#include <QChar>

namespace zv {

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');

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

// Drops the characters that only steer how the others are drawn: a right-to-left override
// turns a name round, an isolate can carry the time along with it.
QString withoutFormatCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (QChar::category(QChar::surrogateToUcs4(c, text[i + 1])) != QChar::Other_Format)
                kept.append(c).append(text[i + 1]);
            ++i;
        } else if (c.category() != QChar::Other_Format) {
            kept.append(c);
        }
    }
    return kept;
}

// A field as it can be written and read back unchanged: no format character, at most limit
// UTF-16 units without splitting a character, no quote, nothing that breaks the line, and no
// half of a surrogate pair, which UTF-8 cannot hold.
QString cleanField(const QString &text, qsizetype limit)
{
    QString clean = withoutFormatCharacters(text);
    if (clean.size() > limit) {
        qsizetype keep = limit;
        if (keep > 0 && clean[keep - 1].isHighSurrogate() && clean[keep].isLowSurrogate())
            --keep;
        clean.truncate(keep);
    }
    for (qsizetype i = 0; i < clean.size(); ++i) {
        QChar &c = clean[i];
        if (c.isHighSurrogate() && i + 1 < clean.size() && clean[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            c = QChar(QChar::ReplacementCharacter);
        else if (c == Quote)
            c = QLatin1Char('\'');
        else if (breaksTheLine(c))
            c = QLatin1Char(' ');
    }
    return clean;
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
    return cleanField(name, RecordNameLimit);
}

QByteArray formatRecordLine(const Record &record)
{
    // A date longer than any the clock gives is cut so that the line stays within what is read.
    const QString line = record.time.toString() + Comma + Quote + cleanField(record.date, RecordDateLimit) + Quote + Comma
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
    return Record{*time, withoutFormatCharacters(fields[1]), withoutFormatCharacters(fields[2])};
}

bool holdsOneRecordLine(QByteArrayView bytes)
{
    if (bytes.size() > RecordLongestLine || !parseRecordLine(bytes))
        return false;
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    QByteArrayView rest = bytes.sliced(end);
    if (rest.startsWith("\r\n"))
        rest = rest.sliced(2);
    else if (!rest.isEmpty())
        rest = rest.sliced(1);
    return rest.isEmpty();
}

} // namespace zv
