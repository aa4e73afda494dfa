#include "bestrecord.h"

#include "board/board.h"
#include "board/services.h"
#include "referee/recordview.h"

#include <QDir>

namespace zv {

BestRecord::BestRecord(Board &board, Dialogs &dialogs, Clock &clock, RecordView &view, RecordFile &file)
    : m_board(board), m_dialogs(dialogs), m_clock(clock), m_view(view), m_file(file)
{
}

void BestRecord::CheckRecord(Currency gameTime)
{
    const ReadResult stored = m_file.read();
    switch (stored.status) {
    case ReadStatus::Failed:
        // A file we cannot read may hold a better time: leave it alone.
        reportFailure(QStringLiteral("read"), stored.reason);
        return;
    case ReadStatus::Found:
        if (!(gameTime < stored.record.time))
            return;
        break;
    case ReadStatus::Absent:
    case ReadStatus::Damaged:
        // The first record: the file exists, empty, while the winner is asked. An empty file
        // reads as no record, so quitting during the question loses nothing.
        if (const WriteResult created = m_file.createEmpty(); created.status != WriteStatus::Written) {
            reportFailure(QStringLiteral("create"), created.reason);
            return;
        }
        break;
    }
    const std::optional<Record> record = store(gameTime);
    if (!record)
        return;

    m_dialogs.MsgBox(QStringLiteral("New record established"), StyleExclamation,
                     QStringLiteral("Congratulations"));
    m_board.setStatusText(QStringLiteral("Wow you have destroyed the World Record"));
    // The dialog shows the line just written; reading it back would only say it again.
    m_view.ShowBestRecord(*record);
}

void BestRecord::Records()
{
    const ReadResult stored = m_file.read();
    if (stored.status == ReadStatus::Found)
        m_view.ShowBestRecord(stored.record);
    else if (stored.status == ReadStatus::Failed)
        reportFailure(QStringLiteral("read"), stored.reason);
}

QString BestRecord::askName()
{
    const QString name = m_dialogs.InputBox(QStringLiteral("May I have your autograph?"),
                                            QStringLiteral("World Record Holder"), QString());
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

std::optional<Record> BestRecord::store(Currency gameTime)
{
    const QString name = askName();
    // The date is taken once the name is given, as the record is set at that moment. The name
    // is kept as the file will hold it, so the dialog shows what a later read gives.
    const Record record{gameTime, recordDateText(m_clock.Today()), sanitizeRecordName(name)};
    const WriteResult written = m_file.write(record);
    if (written.status == WriteStatus::Written)
        return record;
    reportFailure(QStringLiteral("write"), written.reason);
    return std::nullopt;
}

void BestRecord::reportFailure(const QString &what, const QString &reason)
{
    m_dialogs.MsgBox(QStringLiteral("Cannot %1 the best record file \"%2\": %3")
                         .arg(what, QDir::toNativeSeparators(RecordFile::path()), reason),
                     StyleStop, QStringLiteral("Best Record"));
}

} // namespace zv
