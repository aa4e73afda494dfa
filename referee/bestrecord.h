// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "referee/recordfile.h"

#include <optional>

namespace zv {

class Board;
class Clock;
class Dialogs;
class RecordView;

// The best record's rules: whether a winning time beats the stored one, asking the winner's
// name, keeping "record.dat", and the Records command.
class BestRecord
{
public:
    // The file layer is the caller's: the game owns it, tests hand in one whose disk fails.
    BestRecord(Board &board, Dialogs &dialogs, Clock &clock, RecordView &view, RecordFile &file);
    BestRecord(const BestRecord &) = delete;
    BestRecord &operator=(const BestRecord &) = delete;

    void checkRecord(Currency gameTime);
    void records();

    // A stored name as the player reads it: the file's "Anonymous", kept in English whatever
    // the language, is shown in the player's language; any other name as it was given.
    static QString shownName(const QString &stored);

private:
    bool makeFirstFile(Currency gameTime);
    // The name as the file will hold it, or "Anonymous" when that is blank.
    QString askName();
    std::optional<Record> store(Currency gameTime);
    enum class Action { Read, Create, Write };
    void reportFailure(Action action, const QString &reason);

    Board &m_board;
    Dialogs &m_dialogs;
    Clock &m_clock;
    RecordView &m_view;
    RecordFile &m_file;
};

} // namespace zv
