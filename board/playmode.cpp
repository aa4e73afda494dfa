/*
 * Builds the translated texts for the play modes. The strings share one translation context, and
 * the piece's name is translated by pieceName first and then put in for %1, so a translation can
 * move it within the sentence. Both switches leave PlayMode::Computer to the return after them,
 * which also serves a value outside the enum.
 */
#include "playmode.h"

#include <QCoreApplication>

namespace zv::playtext {

QString pieceName(Piece piece)
{
    // Anything but Tube is called Ball, Piece::None included, so pass a real piece.
    return piece == Piece::Tube ? QCoreApplication::translate("zv::PlayMode", "Tube") : QCoreApplication::translate("zv::PlayMode", "Ball");
}

QString modeEntry(PlayMode mode)
{
    switch (mode) {
    case PlayMode::EasyComputer:
        // In a menu entry the & marks the letter that picks it. The four entries use e, u, T and
        // c, which must stay different from each other.
        return QCoreApplication::translate("zv::PlayMode", "Against an &easy computer");
    case PlayMode::UnbeatableComputer:
        return QCoreApplication::translate("zv::PlayMode", "Against an &unbeatable computer");
    case PlayMode::TwoPlayers:
        return QCoreApplication::translate("zv::PlayMode", "&Two players");
    case PlayMode::Computer:
        break;
    }
    return QCoreApplication::translate("zv::PlayMode", "Against the &computer");
}

// Each text says that the choice counts from the next New Game, so the code that applies a mode
// has to wait until then.
QString modeChosen(PlayMode mode)
{
    switch (mode) {
    case PlayMode::EasyComputer:
        return QCoreApplication::translate("zv::PlayMode", "An easy computer plays from the next New Game");
    case PlayMode::UnbeatableComputer:
        return QCoreApplication::translate("zv::PlayMode", "An unbeatable computer plays from the next New Game");
    case PlayMode::TwoPlayers:
        return QCoreApplication::translate("zv::PlayMode", "Two players from the next New Game: Ball and Tube take turns");
    case PlayMode::Computer:
        break;
    }
    return QCoreApplication::translate("zv::PlayMode", "The computer plays from the next New Game");
}

QString tossWon(Piece opener)
{
    // One arg call replaces both %1 marks, so the opener is named twice.
    return QCoreApplication::translate("zv::PlayMode", "%1 won the coin toss. %1 to move.").arg(pieceName(opener));
}

QString toMove(Piece piece)
{
    return QCoreApplication::translate("zv::PlayMode", "%1 to move").arg(pieceName(piece));
}

// The time " 12" gives "Ball won in 12 seconds"; a blank before "%2" would double the gap.
QString wonIn(Piece winner, const QString &time)
{
    // The time comes with its leading blank, as in the one-player win box.
    return QCoreApplication::translate("zv::PlayMode", "%1 won in%2 seconds").arg(pieceName(winner), time);
}

QString winBoxTitle()
{
    return QCoreApplication::translate("zv::PlayMode", "We have a winner");
}

QString moveOf(Piece piece)
{
    return QCoreApplication::translate("zv::PlayMode", "%1's move").arg(pieceName(piece));
}

QString winsOf(Piece piece)
{
    return QCoreApplication::translate("zv::PlayMode", "%1 wins").arg(pieceName(piece));
}

} // namespace zv::playtext
