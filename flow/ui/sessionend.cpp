// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionend.h"

#include "flow/commandgate.h"
#include "flow/game.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace zv {

SessionEnd answerSessionEnd(Game &game, bool interactionAllowed, bool commandUnderWay)
{
    if (!interactionAllowed)
        return SessionEnd::Proceed;
    if (commandUnderWay)
        return SessionEnd::Cancel;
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

void askBeforeTheSessionEnds(Game &game, QObject *context, CommandGate &commands)
{
    auto *unasked = new UnaskedEnd(game, context);
    qGuiApp->installEventFilter(unasked);
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [&game, &commands, unasked](QSessionManager &manager) {
                         const bool underWay = commands.underWay();
                         bool mayAsk = false;
                         SessionEnd reply = SessionEnd::Proceed;
                         // allowsInteraction() waits for the session manager's turn to talk to the
                         // player, with the program's events going: the request is under way.
                         commands.runAlways([&] {
                             mayAsk = manager.allowsInteraction();
                             reply = answerSessionEnd(game, mayAsk, underWay);
                         });
                         unasked->ending = !mayAsk && reply == SessionEnd::Proceed;
                         // A cancel keeps the turn to talk until Qt tells the session manager.
                         if (reply == SessionEnd::Cancel)
                             manager.cancel();
                         else if (mayAsk)
                             manager.release();
                     });
}

} // namespace zv
