// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/date.h"
#include "referee/currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace zv {

// The line "record.dat" holds, made and read as bytes: pure functions, nothing here touches a
// file, so the fuzz target can take them over any input.

// The best record as one line of "record.dat" holds it.
struct Record
{
    Currency time;
    QString date; // mm-dd-yyyy, the year whole past 9999
    QString name;

    friend bool operator==(const Record &, const Record &) = default;
};

// The longest name the name box takes and the file keeps; no real name comes near it.
inline constexpr int RecordNameLimit = 200;
// The longest date the writer keeps: any year an int holds, sign included.
inline constexpr int RecordDateLimit = 17;
// The longest line the writer can make: the widest time, the longest date and the longest
// name, each UTF-16 unit at most three bytes of UTF-8, with quotes, commas and CR LF. The
// reader takes in all of it, so whatever was written reads back whole.
inline constexpr qint64 RecordLongestLine = 21 + 1 + (2 + 3 * RecordDateLimit) + 1 + (2 + 3 * RecordNameLimit) + 2;

QString recordDateText(const Date &date);
// A name that keeps the line readable: quotes become apostrophes, control characters blanks,
// a half surrogate pair the replacement character; format characters (bidi overrides and
// isolates, zero-width joiners), which could make it or the time beside it read as another,
// are dropped; and it is cut to RecordNameLimit without splitting a character.
QString sanitizeRecordName(const QString &name);
// The line byte for byte, CR LF included; the name is sanitised on the way.
QByteArray formatRecordLine(const Record &record);
// The fields of the first line: commas outside quotes split, a quoted field ends at its closing
// quote (the rest up to the comma is dropped), an unquoted field is trimmed.
QStringList splitRecordLine(QStringView line);
// The name and the date come without format characters, as the writer leaves them.
// Nullopt for fewer than three fields, a first field that is not a number, or a negative time,
// which would stand unbeaten for ever. Other times that no game ends in, such as 0 or 3.3, are
// kept as the file says: 0 is never beaten and 3.3 falls to 3.25.
std::optional<Record> parseRecordLine(QByteArrayView bytes);
// Nothing but one record line and its line end: all that a link may lead a write to replace.
bool holdsOneRecordLine(QByteArrayView bytes);

} // namespace zv
