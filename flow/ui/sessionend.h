// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

namespace zv {

class CommandGate;
class Game;

// What the game answers when the desktop session ends (logout, shutdown).
enum class SessionEnd { Proceed, Cancel };

// The end of the session is one more request to close the main window: when the session
// manager lets us talk to the player, the close confirmation asks, and No keeps the session
// and the game going. When it does not, nothing can be asked and the session ends.
// While a command, a box or a wait is under way the player is already being asked something:
// a session that lets us talk is cancelled, without a second question inside the first, and
// one that does not ends the program as always.
SessionEnd answerSessionEnd(Game &game, bool interactionAllowed, bool commandUnderWay = false);

// Answers the session manager's commit-data request for as long as `context` lives, through
// the window's gate. When the session then ends without having let us ask, the program ends
// when the session manager says so, without a question nobody may answer, and what the player
// had not confirmed by then is not written.
void askBeforeTheSessionEnds(Game &game, QObject *context, CommandGate &commands);

} // namespace zv
