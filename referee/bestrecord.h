#pragma once

#include "referee/recordcheck.h"
#include "referee/recordfile.h"

namespace zv {

class Board;
class Clock;
class Dialogs;
class RecordView;

// The best record's rules: whether a winning time beats the stored one, asking the winner's
// name, keeping "record.dat", and the Records command.
class BestRecord : public RecordCheck
{
public:
    BestRecord(Board &board, Dialogs &dialogs, Clock &clock, RecordView &view);
    // With a file layer of the caller's, so tests can make the disk fail.
    BestRecord(Board &board, Dialogs &dialogs, Clock &clock, RecordView &view, RecordFile &file);
    BestRecord(const BestRecord &) = delete;
    BestRecord &operator=(const BestRecord &) = delete;

    void CheckRecord(Currency gameTime) override;
    void Records();

private:
    QString askName();
    bool store(Currency gameTime);
    void reportFailure(const QString &what, const QString &reason);

    Board &m_board;
    Dialogs &m_dialogs;
    Clock &m_clock;
    RecordView &m_view;
    RecordFile m_ownFile;
    RecordFile *m_file = &m_ownFile;
};

} // namespace zv
