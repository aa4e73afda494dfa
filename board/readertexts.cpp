// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readertexts.h"

#include <QCoreApplication>

namespace zv::reader {

QString yourMoveTitle()
{
    return QCoreApplication::translate("Reader", "Your move");
}

QString computersMoveTitle()
{
    return QCoreApplication::translate("Reader", "Computer's move");
}

QString howToPlayTitle()
{
    return QCoreApplication::translate("Reader", "How to play");
}

QString lineTitle()
{
    return QCoreApplication::translate("Reader", "Winning line");
}

QString bestRecordTitle()
{
    return QCoreApplication::translate("Reader", "Best Record");
}

QString howToPlay()
{
    return QCoreApplication::translate("Reader", "Ctrl+N starts a new game. On the board the arrow keys move, "
                                                 "Space places your piece, 1 to 9 place it in that cell.");
}

QString yourTurn()
{
    return QCoreApplication::translate("Reader", "Your turn");
}

QString noBestRecord()
{
    return QCoreApplication::translate("Reader", "No best record yet");
}

QString boardEdge()
{
    return QCoreApplication::translate("Reader", "Edge");
}

QString lineName(Line line)
{
    const std::array<int, 3> cells = cellsOf(line);
    switch (cells[1] - cells[0]) {
    case 1:
        return QCoreApplication::translate("Reader", "Row %1").arg((cells[0] - 1) / 3 + 1);
    case 3:
        return QCoreApplication::translate("Reader", "Column %1").arg(cells[0]);
    case 4:
        return QCoreApplication::translate("Reader", "Diagonal from top left");
    default:
        return QCoreApplication::translate("Reader", "Diagonal from top right");
    }
}

QString lineMade(Line line, bool yours)
{
    const QString made = yours ? QCoreApplication::translate("Reader", "%1, your line")
                               : QCoreApplication::translate("Reader", "%1, the computer's line");
    return made.arg(lineName(line));
}

QString lineMadeBy(Line line, Piece piece)
{
    if (piece == Piece::Tube)
        return QCoreApplication::translate("Reader", "%1, Tube's line").arg(lineName(line));
    return QCoreApplication::translate("Reader", "%1, Ball's line").arg(lineName(line));
}

QString cellContent(CellContent content)
{
    switch (content) {
    case CellContent::Ball:
        return QCoreApplication::translate("Reader", "taken by Ball");
    case CellContent::Tube:
        return QCoreApplication::translate("Reader", "taken by Tube");
    case CellContent::Blank:
        break;
    }
    return QCoreApplication::translate("Reader", "empty");
}

QString placed(CellContent content, const QString &cell)
{
    if (content == CellContent::Tube)
        //: %1 is the cell ("Row 1, column 2").
        return QCoreApplication::translate("Reader", "Tube in %1").arg(cell);
    //: %1 is the cell ("Row 1, column 2").
    return QCoreApplication::translate("Reader", "Ball in %1").arg(cell);
}

QString recordSummary(const QString &name, const QString &seconds, TimeCount count, const QString &date)
{
    if (count.fraction)
        //: %2 is the time, such as "3.25". The time has a fraction, and the form is chosen by its whole part
        //: (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that
        //: whole part.
        return QCoreApplication::translate("Reader", "Champion: %1. Time elapsed: %2 seconds. Date: %3.",
                                           "a time with a fraction", count.count)
            .arg(name, seconds, date);
    //: %2 is the time, a whole number of seconds such as "3".
    return QCoreApplication::translate("Reader", "Champion: %1. Time elapsed: %2 seconds. Date: %3.", nullptr,
                                       count.count)
        .arg(name, seconds, date);
}

} // namespace zv::reader
