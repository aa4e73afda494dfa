// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "widgets/picturebox.h"

namespace zv {

// One of the nine board cells: a pressable picture that also knows its number, the name of
// what it holds and whether the keyboard cursor stands on it, for the screen reader.
class BoardCell : public PictureBox
{
    Q_OBJECT
public:
    BoardCell(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }

    // What the cell holds and its name, "Ball", "Tube" or "empty"; a change is told to the
    // screen reader.
    void setContent(CellContent content, const QString &name);
    CellContent content() const { return m_content; }
    const QString &contentName() const { return m_contentName; }

    void setCursorHere(bool here) { m_cursorHere = here; }
    bool cursorHere() const { return m_cursorHere; }
    // The cursor stands here and the board has the keyboard focus.
    bool hasCursorFocus() const;

    // The hint's mark: a thick green frame inside the keyboard's, for a moment.
    void setHinted(bool hinted);
    bool hinted() const { return m_hinted; }
    static QColor hintColor() { return QColor(0, 160, 0); }
    static constexpr int HintWidth = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
    CellContent m_content = CellContent::Blank;
    QString m_contentName;
    bool m_cursorHere = false;
    bool m_hinted = false;
};

} // namespace zv
