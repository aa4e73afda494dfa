#pragma once

#include <array>

namespace zv {

// Which of the board frame's eleven images has the thin frame: the piece images 1 and 2
// (Ball, Tube) and the cells 1 to 9. It is view state; nothing in the rules reads it.
class HoverHighlight
{
public:
    enum Image { BallImage = 0, TubeImage = 1 };

    bool pieceBordered(Image image) const { return m_pieces.at(image); }
    bool cellBordered(int n) const { return m_cells.at(static_cast<std::size_t>(n - 1)); }

    // The pointer moved over cell n: that cell alone of the nine is framed; the piece images keep theirs.
    void cellMoved(int n);
    // The pointer moved over a piece image: it alone is framed.
    void pieceMoved(Image image);
    // The pointer moved over the board frame itself: the piece images lose their frames.
    void frameMoved();

private:
    std::array<bool, 2> m_pieces{};
    std::array<bool, 9> m_cells{};
};

} // namespace zv
