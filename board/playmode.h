// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/timecount.h"

#include <QString>

namespace zv {

// Who plays the other side. The first is the game as it always was; the others are chosen
// from the Play menu and last until the program ends.
enum class PlayMode : std::uint8_t { Computer, EasyComputer, UnbeatableComputer, TwoPlayers };

inline constexpr bool keepsRecord(PlayMode mode) { return mode == PlayMode::Computer; }

// Every text the other modes add, in one place so that the screen reader's wording and the
// translations are found together. The default mode uses none of them. A text that names a
// piece is a whole text per piece, never a piece's name put into a frame, so that each language
// gives the name its article, gender and case.
namespace playtext {
// The piece's name on its own, as a label or a cell's content shows it.
QString pieceName(Piece piece);
// The Play menu's entry for a mode.
QString modeEntry(PlayMode mode);
// The status box after a choice in the Play menu.
QString modeChosen(PlayMode mode);
// Two players: the coin toss, whose turn it is, and the win box.
QString tossWon(Piece opener);
QString toMove(Piece piece);
// The time comes with the blank of its sign before it; its plural form is counted by `count`.
QString wonIn(Piece winner, const QString &time, TimeCount count);
QString winBoxTitle();
// What the screen reader calls a placement and a score in two-player mode.
QString moveOf(Piece piece);
QString winsOf(Piece piece);
} // namespace playtext

} // namespace zv
