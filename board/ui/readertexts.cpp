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
    // Cells count from 1, row by row, so the step between the first two tells the direction: 4, 5,
    // 6 step by 1, 2, 5, 8 by 3, 1, 5, 9 by 4, and 3, 5, 7 by 2, the default.
    switch (cells[1] - cells[0]) {
    case 1:
        // For 4, 5, 6 this is (4 - 1) / 3 + 1 = 2.
        return QCoreApplication::translate("Reader", "Row %1").arg((cells[0] - 1) / 3 + 1);
    case 3:
        // A column's first cell lies in the top row, where cell and column numbers agree.
        return QCoreApplication::translate("Reader", "Column %1").arg(cells[0]);
    case 4:
        return QCoreApplication::translate("Reader", "Diagonal from top left");
    default:
        return QCoreApplication::translate("Reader", "Diagonal from top right");
    }
}

QString lineMade(Line line, bool yours)
{
    // Each owner has a whole sentence, so a translation can word the two independently.
    const QString made = yours ? QCoreApplication::translate("Reader", "%1, your line")
                               : QCoreApplication::translate("Reader", "%1, the computer's line");
    return made.arg(lineName(line));
}

QString lineMadeBy(Line line, const QString &pieceName)
{
    return QCoreApplication::translate("Reader", "%1, %2's line").arg(lineName(line), pieceName);
}

QString cellContent(const QString &pieceName)
{
    if (pieceName.isEmpty())
        return QCoreApplication::translate("Reader", "empty");
    return QCoreApplication::translate("Reader", "taken by %1").arg(pieceName);
}

QString recordSummary(const QString &name, const QString &seconds, const QString &date)
{
    // One arg() call fills all three places in a single pass, so a "%2" inside the name stays as
    // typed.
    return QCoreApplication::translate("Reader", "Champion: %1. Time elapsed: %2 seconds. Date: %3.")
        .arg(name, seconds, date);
}

} // namespace zv::reader
