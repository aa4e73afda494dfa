// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bestrecord.h"

#include "board/board.h"
#include "board/clock.h"
#include "board/dialogs.h"
#include "board/msgboxstyle.h"
#include "board/timecount.h"
#include "referee/recordview.h"
#include "referee/shownforms.h"

#include <QCoreApplication>
#include <QDir>

namespace zv {

namespace {

// The record rule: only a strictly faster time is a new record; an equal one leaves the holder.
bool beats(Currency gameTime, const Record &stored)
{
    return gameTime < stored.time;
}

} // namespace

BestRecord::BestRecord(Board &board, Dialogs &dialogs, Clock &clock, RecordView &view, RecordFile &file)
    : m_board(board), m_dialogs(dialogs), m_clock(clock), m_view(view), m_file(file)
{
}

void BestRecord::checkRecord(Currency gameTime)
{
    // A program ended in the win's box writes nothing the player has not confirmed.
    if (m_dialogs.programEnding())
        return;
    const ReadResult stored = m_file.read();
    switch (stored.status) {
    case ReadStatus::Failed:
        // A file we cannot read may hold a better time: leave it alone.
        reportFailure(Action::Read, stored.reason);
        return;
    case ReadStatus::Found:
        if (!beats(gameTime, stored.record))
            return;
        break;
    case ReadStatus::Absent:
    case ReadStatus::Damaged:
        if (!makeFirstFile(gameTime))
            return;
        break;
    }
    const std::optional<Record> record = store(gameTime);
    if (!record)
        return;

    m_dialogs.msgBox(QCoreApplication::translate("zv::BestRecord", "New record established"), StyleExclamation,
                     QCoreApplication::translate("zv::BestRecord", "Congratulations"));
    if (m_dialogs.programEnding())
        return;
    m_board.setStatusText(QCoreApplication::translate("zv::BestRecord", "Wow you have destroyed the World Record"));
    // The dialog shows the line just written; reading it back would only say it again.
    m_view.showBestRecord(*record);
}

bool BestRecord::makeFirstFile(Currency gameTime)
{
    // The first record: the file exists, empty, while the winner is asked. An empty file reads
    // as no record, so quitting during the question loses nothing.
    WriteResult created;
    {
        // Another copy of the game may have stored a record since we looked.
        const RecordFile::Lock lock(m_file);
        if (m_dialogs.programEnding())
            return false;
        const ReadResult stored = lock.held() ? m_file.read() : ReadResult{ReadStatus::Failed, {}, lock.reason()};
        if (stored.status == ReadStatus::Found)
            return beats(gameTime, stored.record);
        if (stored.status != ReadStatus::Failed)
            created = m_file.createEmpty();
        else
            created = {WriteStatus::Failed, stored.reason};
    }
    if (created.status == WriteStatus::Written)
        return true;
    reportFailure(Action::Create, created.reason);
    return false;
}

void BestRecord::records()
{
    const ReadResult stored = m_file.read();
    if (stored.status == ReadStatus::Found)
        m_view.showBestRecord(stored.record);
    else if (stored.status == ReadStatus::Failed)
        reportFailure(Action::Read, stored.reason);
    else
        m_view.noBestRecord();
}

QString BestRecord::askName()
{
    const QString name = m_dialogs.inputBox(QCoreApplication::translate("zv::BestRecord", "May I have your autograph?"),
                                            QCoreApplication::translate("zv::BestRecord", "World Record Holder"), QString(), RecordNameLimit);
    // Judged as the file will hold it: a name of format characters alone would be stored blank.
    const QString kept = sanitizeRecordName(name);
    return kept.isEmpty() ? QStringLiteral("Anonymous") : kept;
}

QString BestRecord::shownName(const QString &stored)
{
    if (stored == QLatin1String("Anonymous"))
        //: The name of a record whose winner gave none.
        return QCoreApplication::translate("zv::BestRecord", "Anonymous");
    return stored;
}

std::optional<Record> BestRecord::store(Currency gameTime)
{
    const QString name = askName();
    // Ended while the name was asked, or while waiting for the lock below: the name was never
    // given, and nothing is written.
    if (m_dialogs.programEnding())
        return std::nullopt;
    // The date is taken once the name is given, as the record is set at that moment. The name
    // is kept as the file will hold it (askName), so the dialog shows what a later read gives.
    const Record record{gameTime, recordDateText(m_clock.today()), name};
    // While the name was asked another copy of the game may have stored a faster time: the
    // look and the write are one step under the lock, and no box is open while it is held.
    ReadResult stored;
    WriteResult written;
    {
        const RecordFile::Lock lock(m_file);
        if (m_dialogs.programEnding())
            return std::nullopt;
        if (!lock.held()) {
            reportFailure(Action::Write, lock.reason());
            return std::nullopt;
        }
        stored = m_file.read();
        const bool beaten = stored.status == ReadStatus::Found && !beats(gameTime, stored.record);
        if (stored.status != ReadStatus::Failed && !beaten)
            written = m_file.write(record);
    }
    if (stored.status == ReadStatus::Failed) {
        reportFailure(Action::Read, stored.reason);
        return std::nullopt;
    }
    if (stored.status == ReadStatus::Found && !beats(gameTime, stored.record)) {
        const TimeCount count = timeCount(stored.record.time.units());
        QString text;
        if (count.fraction)
            //: %1 is the time, such as "12.5". The time has a fraction, and the form is chosen by its whole part
            //: (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that
            //: whole part.
            text = QCoreApplication::translate("zv::BestRecord", "Another game has just set a record of %1 seconds, which this win does not beat.",
                                               "a time with a fraction", count.count);
        else
            //: %1 is the time, a whole number of seconds such as "12".
            text = QCoreApplication::translate("zv::BestRecord", "Another game has just set a record of %1 seconds, which this win does not beat.",
                                               nullptr, count.count);
        m_dialogs.msgBox(text.arg(forms::seconds(stored.record.time)), StyleInformation,
                         QCoreApplication::translate("zv::BestRecord", "Best Record file"));
        return std::nullopt;
    }
    if (written.status == WriteStatus::Written)
        return record;
    reportFailure(Action::Write, written.reason);
    return std::nullopt;
}

void BestRecord::reportFailure(Action action, const QString &reason)
{
    // One whole sentence per action, so that a translation can put the verb where it belongs.
    const char *text = nullptr;
    switch (action) {
    case Action::Read:
        text = QT_TRANSLATE_NOOP("zv::BestRecord", "Cannot read the best record file \"%1\": %2");
        break;
    case Action::Create:
        text = QT_TRANSLATE_NOOP("zv::BestRecord", "Cannot create the best record file \"%1\": %2");
        break;
    case Action::Write:
        text = QT_TRANSLATE_NOOP("zv::BestRecord", "Cannot write the best record file \"%1\": %2");
        break;
    }
    m_dialogs.msgBox(QCoreApplication::translate("zv::BestRecord", text)
                         .arg(QDir::toNativeSeparators(m_file.path()), reason),
                     StyleStop, QCoreApplication::translate("zv::BestRecord", "Best Record file"));
}

} // namespace zv
