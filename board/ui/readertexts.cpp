#include "readertexts.h"

#include <QCoreApplication>

namespace zv::reader {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Reader", text);
}

} // namespace

QString yourMoveTitle()
{
    return tr("Your move");
}

QString computersMoveTitle()
{
    return tr("Computer's move");
}

QString howToPlayTitle()
{
    return tr("How to play");
}

QString lineTitle()
{
    return tr("Winning line");
}

QString bestRecordTitle()
{
    return tr("Best Record");
}

QString howToPlay()
{
    return tr("Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, "
              "1 to 9 place it in that cell.");
}

QString yourTurn()
{
    return tr("Your turn");
}

QString noBestRecord()
{
    return tr("No best record yet");
}

QString lineName(Line line)
{
    const std::array<int, 3> cells = cellsOf(line);
    switch (cells[1] - cells[0]) {
    case 1:
        return tr("Row %1").arg((cells[0] - 1) / 3 + 1);
    case 3:
        return tr("Column %1").arg(cells[0]);
    case 4:
        return tr("Diagonal from top left");
    default:
        return tr("Diagonal from top right");
    }
}

QString lineMade(Line line, bool yours)
{
    return (yours ? tr("%1, your line") : tr("%1, the computer's line")).arg(lineName(line));
}

QString cellContent(const QString &pieceName)
{
    if (pieceName.isEmpty())
        return tr("empty");
    return tr("taken by %1").arg(pieceName);
}

QString recordSummary(const QString &name, const QString &seconds, const QString &date)
{
    return tr("Champion: %1. Time elapsed: %2 seconds. Date: %3.").arg(name, seconds, date);
}

} // namespace zv::reader
