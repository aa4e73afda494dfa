// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hoverhighlight.h"

namespace zv {

void HoverHighlight::cellMoved(int n)
{
    // A number outside 1 to 9 clears the cell mark.
    m_cell = n >= 1 && n <= 9 ? std::optional<int>(n) : std::nullopt;
}

void HoverHighlight::pieceMoved(Image image)
{
    m_piece = image;
    m_cell.reset();
}

void HoverHighlight::frameMoved()
{
    m_piece.reset();
}

} // namespace zv
