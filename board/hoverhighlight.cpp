#include "hoverhighlight.h"

namespace zv {

void HoverHighlight::cellMoved(int n)
{
    for (int i = 1; i <= 9; ++i)
        m_cells.at(static_cast<std::size_t>(i - 1)) = (i == n);
}

void HoverHighlight::pieceMoved(Image image)
{
    m_pieces.at(image) = true;
    m_pieces.at(image == BallImage ? TubeImage : BallImage) = false;
    m_cells.fill(false);
}

void HoverHighlight::frameMoved()
{
    m_pieces.fill(false);
}

} // namespace zv
