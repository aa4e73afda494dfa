// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/timecount.h"

#include <QString>

namespace zv::reader {

// Everything the game says to a screen reader alone, in one place: none of it is ever shown,
// so a mouse player's window stays as it is. Each text goes through the translator under the
// "Reader" context.

// Where a message comes from, the title of its notification.
QString yourMoveTitle();
QString computersMoveTitle();
QString howToPlayTitle();
QString lineTitle();
QString bestRecordTitle();

// Told once a run, when the window first becomes active: how to begin and how to move.
QString howToPlay();
// Ends the message after which the user is to move.
QString yourTurn();
// The Records command with no record stored, which shows nothing.
QString noBestRecord();
// An arrow key against the board's edge, which leaves the cursor where it is.
QString boardEdge();

// "Row 1", "Column 3", "Diagonal from top left", "Diagonal from top right".
QString lineName(Line line);
// The winning line and whose it is, told before the box that announces the winner.
QString lineMade(Line line, bool yours);
// The same with two players at the board: whose piece made it.
QString lineMadeBy(Line line, Piece piece);
// A cell as the reader describes it: "empty", or "taken by Ball".
QString cellContent(CellContent content);
// A placement, by the piece placed and the cell's name: "Ball in Row 1, column 2".
QString placed(CellContent content, const QString &cell);

// The Best Record dialog as a whole: the champion, the time in seconds (whose plural form
// `count` chooses) and the date.
QString recordSummary(const QString &name, const QString &seconds, TimeCount count, const QString &date);

} // namespace zv::reader
