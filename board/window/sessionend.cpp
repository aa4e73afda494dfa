#include "sessionend.h"

#include "flow/game.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace zv {

SessionEnd answerSessionEnd(Game &game, bool interactionAllowed)
{
    if (!interactionAllowed)
        return SessionEnd::Proceed;
    return game.queryUnload() ? SessionEnd::Proceed : SessionEnd::Cancel;
}

namespace {

// The session manager's last word reaches the application as a Quit event, which would close
// the main window through its confirmation.
class UnaskedEnd : public QObject
{
public:
    UnaskedEnd(Game &game, QObject *parent) : QObject(parent), m_game(game) {}
    bool ending = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (ending && watched == qApp && event->type() == QEvent::Quit) {
            m_game.endUnasked();
            return true;
        }
        return false;
    }

private:
    Game &m_game;
};

} // namespace

void askBeforeTheSessionEnds(Game &game, QObject *context)
{
    auto *unasked = new UnaskedEnd(game, context);
    qGuiApp->installEventFilter(unasked);
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [&game, unasked](QSessionManager &manager) {
                         // allowsInteraction() waits for the session manager's turn to talk to the player.
                         const bool mayAsk = manager.allowsInteraction();
                         const SessionEnd reply = answerSessionEnd(game, mayAsk);
                         unasked->ending = !mayAsk && reply == SessionEnd::Proceed;
                         // A cancel keeps the turn to talk until Qt tells the session manager.
                         if (reply == SessionEnd::Cancel)
                             manager.cancel();
                         else if (mayAsk)
                             manager.release();
                     });
}

} // namespace zv
