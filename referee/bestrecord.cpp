#include "bestrecord.h"

#include "board/board.h"
#include "board/clock.h"
#include "board/dialogs.h"
#include "board/msgboxstyle.h"
#include "referee/recordview.h"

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
    const ReadResult stored = m_file.read();
    switch (stored.status) {
    case ReadStatus::Failed:
        // A file we cannot read may hold a better time: leave it alone.
        reportFailure(QStringLiteral("read"), stored.reason);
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

    m_dialogs.msgBox(QStringLiteral("New record established"), StyleExclamation,
                     QStringLiteral("Congratulations"));
    m_board.setStatusText(QStringLiteral("Wow you have destroyed the World Record"));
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
    reportFailure(QStringLiteral("create"), created.reason);
    return false;
}

void BestRecord::records()
{
    const ReadResult stored = m_file.read();
    if (stored.status == ReadStatus::Found)
        m_view.showBestRecord(stored.record);
    else if (stored.status == ReadStatus::Failed)
        reportFailure(QStringLiteral("read"), stored.reason);
    else
        m_view.noBestRecord();
}

QString BestRecord::askName()
{
    const QString name = m_dialogs.inputBox(QStringLiteral("May I have your autograph?"),
                                            QStringLiteral("World Record Holder"), QString(), RecordNameLimit);
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

std::optional<Record> BestRecord::store(Currency gameTime)
{
    const QString name = askName();
    // The date is taken once the name is given, as the record is set at that moment. The name
    // is kept as the file will hold it, so the dialog shows what a later read gives.
    const Record record{gameTime, recordDateText(m_clock.today()), sanitizeRecordName(name)};
    // While the name was asked another copy of the game may have stored a faster time: the
    // look and the write are one step under the lock, and no box is open while it is held.
    ReadResult stored;
    WriteResult written;
    {
        const RecordFile::Lock lock(m_file);
        if (!lock.held()) {
            reportFailure(QStringLiteral("write"), lock.reason());
            return std::nullopt;
        }
        stored = m_file.read();
        const bool beaten = stored.status == ReadStatus::Found && !beats(gameTime, stored.record);
        if (stored.status != ReadStatus::Failed && !beaten)
            written = m_file.write(record);
    }
    if (stored.status == ReadStatus::Failed) {
        reportFailure(QStringLiteral("read"), stored.reason);
        return std::nullopt;
    }
    if (stored.status == ReadStatus::Found && !beats(gameTime, stored.record)) {
        m_dialogs.msgBox(QStringLiteral("Another game has just set a record of %1 seconds, which this win does not beat.")
                             .arg(stored.record.time.toString()),
                         StyleInformation, QStringLiteral("Best Record file"));
        return std::nullopt;
    }
    if (written.status == WriteStatus::Written)
        return record;
    reportFailure(QStringLiteral("write"), written.reason);
    return std::nullopt;
}

void BestRecord::reportFailure(const QString &what, const QString &reason)
{
    m_dialogs.msgBox(QStringLiteral("Cannot %1 the best record file \"%2\": %3")
                         .arg(what, QDir::toNativeSeparators(m_file.path()), reason),
                     StyleStop, QStringLiteral("Best Record file"));
}

} // namespace zv
