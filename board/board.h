// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zv {

// What a cell holds; the view shows the picture that belongs to it.
enum class CellContent : std::uint8_t { Blank, Ball, Tube };

// A piece-kind name: "Ball", "Tube", or none before the first choice.
enum class Piece : std::uint8_t { None, Ball, Tube };

CellContent contentOf(Piece piece);
Piece otherPiece(Piece piece);

// The eight lines, named after their red markers.
enum class Line : std::uint8_t { A, B, C, D, E, F, G, H };

inline constexpr int CellCount = 9;
inline constexpr int LineCount = 8;

// Cells of each line in ascending order, indexed by Line.
inline constexpr std::array<std::array<int, 3>, LineCount> LineCells{{
    {1, 2, 3}, // A top row
    {4, 5, 6}, // B middle row
    {7, 8, 9}, // C bottom row
    {1, 4, 7}, // D left column
    {2, 5, 8}, // E middle column
    {3, 6, 9}, // F right column
    {1, 5, 9}, // G diagonal from top left
    {3, 5, 7}, // H diagonal from top right
}};

inline constexpr std::array<int, 3> cellsOf(Line line) { return LineCells[static_cast<int>(line)]; }
char lineLetter(Line line);
inline constexpr Line lineAt(int index) { return static_cast<Line>(index); }

// The cell a draw r in [0, 1) picks: int(9 * r + 1), each of the nine equally likely. Kept on
// the board even if a generator strays outside [0, 1) or gives NaN.
inline int cellFromDraw(double r)
{
    const double v = 9.0 * r + 1.0;
    if (!(v >= 1.0))
        return 1;
    if (v >= 10.0)
        return CellCount;
    return static_cast<int>(v);
}

// Counters are signed 16-bit; they stop at their limit instead of wrapping negative.
inline constexpr std::int16_t CounterLimit = 32767;
inline void saturatingIncrement(std::int16_t &counter)
{
    if (counter < CounterLimit)
        ++counter;
}

// The main window's game-state variables, in their declared order.
struct GameState
{
    bool LineMade = false;
    bool UserWon = false;
    bool GameDrawn = false;
    std::int16_t ClockTicks = 0;
    bool GameOn = false;
    Piece UserPiece = Piece::None;
    Piece CpuPiece = Piece::None;
    bool MovesAllowed = false;
    bool SkipCpuReply = false;
    std::int16_t UserScore = 0;
    std::int16_t CpuScore = 0;
};

// What a Board change touched; index is the cell (1..9) or the line, 0 otherwise.
enum class BoardChange : std::uint8_t { Cell, Marker, Chooser, Timer, Status, Scores };

class BoardObserver
{
public:
    virtual ~BoardObserver() = default;
    virtual void boardChanged(BoardChange change, int index) = 0;
};

// The part of the main window's visible state that the game rules read and set.
// The window renders it; tests read it without a display.
class Board
{
public:
    Board() = default;
    // A copy holds the same pieces but no observer (see ObserverHolder).
    Board(const Board &other) = default;
    Board &operator=(const Board &) = delete;

    void setObserver(BoardObserver *observer) { m_observer.observer = observer; }

    CellContent cell(int n) const { return m_cells.at(index(n)).content; }
    bool isEmpty(int n) const { return cell(n) == CellContent::Blank; }
    bool holds(int n, Piece piece) const { return piece != Piece::None && cell(n) == contentOf(piece); }
    bool isFull() const;
    void setCell(int n, CellContent content);

    bool cellEnabled(int n) const { return m_cells.at(index(n)).enabled; }
    void setCellEnabled(int n, bool enabled);

    // A placement fills the cell and disables it: a disabled cell is a taken cell.
    void place(int n, Piece piece);

    bool markerVisible(Line line) const { return m_markers.at(static_cast<int>(line)); }
    void setMarkerVisible(Line line, bool visible);

    bool chooserVisible() const { return m_chooserVisible; }
    void setChooserVisible(bool visible);

    bool timerRunning() const { return m_timerRunning; }
    void setTimerRunning(bool running);

    const QString &statusText() const { return m_status; }
    void setStatusText(const QString &text);

    const QString &userCaption() const { return m_userCaption; }
    const QString &pcCaption() const { return m_pcCaption; }
    void setScoreCaptions(const QString &user, const QString &pc);

private:
    // Moves tried on a copy (an oracle, a snapshot) must never reach the window that shows the
    // game's own board: a copied holder is empty, so every other member copies as it is.
    struct ObserverHolder
    {
        ObserverHolder() = default;
        ObserverHolder(const ObserverHolder &) {}
        ObserverHolder &operator=(const ObserverHolder &) = delete;
        BoardObserver *observer = nullptr;
    };
    struct Cell
    {
        CellContent content = CellContent::Blank;
        bool enabled = true;
    };
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    void notify(BoardChange change, int index = 0);

    std::array<Cell, CellCount> m_cells{};
    std::array<bool, LineCount> m_markers{};
    bool m_chooserVisible = false;
    bool m_timerRunning = true;
    QString m_status;
    QString m_userCaption = QStringLiteral("0");
    QString m_pcCaption = QStringLiteral("0");
    ObserverHolder m_observer;
};

} // namespace zv
