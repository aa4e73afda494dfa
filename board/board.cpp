// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

#include <algorithm>

namespace zv {

CellContent contentOf(Piece piece)
{
    switch (piece) {
    case Piece::Ball:
        return CellContent::Ball;
    case Piece::Tube:
        return CellContent::Tube;
    case Piece::None:
        break;
    }
    // Piece::None, and a value outside the enum, end here as a blank cell.
    return CellContent::Blank;
}

Piece otherPiece(Piece piece)
{
    switch (piece) {
    case Piece::Ball:
        return Piece::Tube;
    case Piece::Tube:
        return Piece::Ball;
    case Piece::None:
        break;
    }
    return Piece::None;
}

char lineLetter(Line line)
{
    // Line::A is 0, so Line::C gives 'A' + 2, which is 'C'.
    return static_cast<char>('A' + static_cast<int>(line));
}

bool Board::isFull() const
{
    return std::none_of(m_cells.begin(), m_cells.end(),
                        [](const Cell &c) { return c.content == CellContent::Blank; });
}

void Board::setCell(int n, CellContent content)
{
    m_cells.at(index(n)).content = content;
    notify(BoardChange::Cell, n);
}

void Board::setCellEnabled(int n, bool enabled)
{
    m_cells.at(index(n)).enabled = enabled;
    notify(BoardChange::Cell, n);
}

void Board::place(int n, Piece piece)
{
    Cell &c = m_cells.at(index(n));
    // Both fields change before the one notification, so the observer never sees a filled cell
    // that is still enabled.
    c.content = contentOf(piece);
    c.enabled = false;
    notify(BoardChange::Cell, n);
}

void Board::setMarkerVisible(Line line, bool visible)
{
    m_markers.at(static_cast<int>(line)) = visible;
    notify(BoardChange::Marker, static_cast<int>(line));
}

void Board::setChooserVisible(bool visible)
{
    m_chooserVisible = visible;
    notify(BoardChange::Chooser);
}

void Board::setTimerRunning(bool running)
{
    m_timerRunning = running;
    notify(BoardChange::Timer);
}

void Board::setStatusText(const QString &text)
{
    m_status = text;
    notify(BoardChange::Status);
}

void Board::setScoreCaptions(const QString &user, const QString &pc)
{
    // Unlike the other setters, this one stays silent when nothing changes.
    if (user == m_userCaption && pc == m_pcCaption)
        return;
    m_userCaption = user;
    m_pcCaption = pc;
    notify(BoardChange::Scores);
}

void Board::notify(BoardChange change, int index)
{
    // A copied board has no observer, so its changes go unannounced.
    if (m_observer.observer)
        m_observer.observer->boardChanged(change, index);
}

} // namespace zv
