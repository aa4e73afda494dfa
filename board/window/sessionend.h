#pragma once

class QObject;

namespace zv {

class Game;

// What the game answers when the desktop session ends (logout, shutdown).
enum class SessionEnd { Proceed, Cancel };

// The end of the session is one more request to close the main window: when the session
// manager lets us talk to the player, the close confirmation asks, and No keeps the session
// and the game going. When it does not, nothing can be asked and the session ends.
SessionEnd answerSessionEnd(Game &game, bool interactionAllowed);

// Answers the session manager's commit-data request for as long as `context` lives. When the
// session then ends without having let us ask, the program ends when the session manager says
// so, without a question nobody may answer.
void askBeforeTheSessionEnds(Game &game, QObject *context);

} // namespace zv
