// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    if (opener == Piece::Tube)
        return QCoreApplication::translate("zv::PlayMode", "Tube won the coin toss. Tube to move.");
    return QCoreApplication::translate("zv::PlayMode", "Ball won the coin toss. Ball to move.");
}

QString toMove(Piece piece)
{
    if (piece == Piece::Tube)
        return QCoreApplication::translate("zv::PlayMode", "Tube to move");
    return QCoreApplication::translate("zv::PlayMode", "Ball to move");
}

QString wonIn(Piece winner, const QString &time, TimeCount count)
{
    // The time comes with its leading blank, as in the one-player win box.
    QString text;
    if (winner == Piece::Tube) {
        if (count.fraction)
            //: %1 is the time with the blank of its sign before it, such as " 12.5". The time has a fraction, and
            //: the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language
            //: writes a number with a fraction of that whole part.
            text = QCoreApplication::translate("zv::PlayMode", "Tube won in%1 seconds", "a time with a fraction", count.count);
        else
            //: %1 is the time with the blank of its sign before it, such as " 12", a whole number of seconds.
            text = QCoreApplication::translate("zv::PlayMode", "Tube won in%1 seconds", nullptr, count.count);
    } else if (count.fraction) {
        //: %1 is the time with the blank of its sign before it, such as " 12.5". The time has a fraction, and
        //: the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language
        //: writes a number with a fraction of that whole part.
        text = QCoreApplication::translate("zv::PlayMode", "Ball won in%1 seconds", "a time with a fraction", count.count);
    } else {
        //: %1 is the time with the blank of its sign before it, such as " 12", a whole number of seconds.
        text = QCoreApplication::translate("zv::PlayMode", "Ball won in%1 seconds", nullptr, count.count);
    }
    return text.arg(time);
}

QString winBoxTitle()
{
    return QCoreApplication::translate("zv::PlayMode", "We have a winner");
}

QString moveOf(Piece piece)
{
    if (piece == Piece::Tube)
        return QCoreApplication::translate("zv::PlayMode", "Tube's move");
    return QCoreApplication::translate("zv::PlayMode", "Ball's move");
}

QString winsOf(Piece piece)
{
    if (piece == Piece::Tube)
        return QCoreApplication::translate("zv::PlayMode", "Tube wins");
    return QCoreApplication::translate("zv::PlayMode", "Ball wins");
}

} // namespace zv::playtext
