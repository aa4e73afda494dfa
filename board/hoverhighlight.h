// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace zv {

// Which of the board frame's eleven images has the thin frame: at most one of the piece images
// 1 and 2 (Ball, Tube) and at most one of the cells 1 to 9. It is view state; nothing in the
// rules reads it.
class HoverHighlight
{
public:
    enum Image { BallImage = 0, TubeImage = 1 };

    bool pieceBordered(Image image) const { return m_piece == image; }
    bool cellBordered(int n) const { return m_cell == n; }

    // The pointer moved over cell n: that cell alone of the nine is framed; the piece images keep theirs.
    void cellMoved(int n);
    // The pointer moved over a piece image: it alone is framed.
    void pieceMoved(Image image);
    // The pointer moved over the board frame itself: the piece images lose their frames.
    void frameMoved();

private:
    std::optional<Image> m_piece;
    std::optional<int> m_cell;
};

} // namespace zv
