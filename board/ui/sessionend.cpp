/*
 * Turns the desktop's request to end the session into the game's own unload question, and passes a
 * refusal back to the session manager.
 */
#include "sessionend.h"

#include "flow/game.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace zv {

SessionEnd answerSessionEnd(Game &game, bool interactionAllowed)
{
    // Without leave to interact, the game is not asked at all.
    if (!interactionAllowed)
        return SessionEnd::Proceed;
    return game.QueryUnload() ? SessionEnd::Proceed : SessionEnd::Cancel;
}

void askBeforeTheSessionEnds(Game &game, QObject *context)
{
    // The connection ends with context, so game must live at least as long.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context, [&game](QSessionManager &manager) {
        // allowsInteraction() waits for the session manager's turn to talk to the player.
        const bool mayAsk = manager.allowsInteraction();
        if (answerSessionEnd(game, mayAsk) == SessionEnd::Cancel)
            manager.cancel();
        if (mayAsk)
            manager.release();
    });
}

} // namespace zv
