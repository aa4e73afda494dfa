// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>


namespace zv {

class Picture;

// A picture control: shows its picture stretched to its size, with an optional thin frame.
// Like any widget it gets clicks and pointer movement only while visible and enabled.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture is shared, not copied: two boxes showing one picture show the same bitmap.
    void setPicture(const Picture *picture);
    const Picture *picture() const { return m_picture; }

    void setBordered(bool bordered);
    bool bordered() const { return m_bordered; }

    // The keyboard's mark: a thick inset frame in its own colour, drawn inside the thin hover
    // frame so that each stays readable whatever the other shows.
    void setKeyMarked(bool marked);
    bool keyMarked() const { return m_keyMarked; }
    static QColor keyMarkColor();
    // The mark's colour in this box's palette: keyMarkColor, or where the board is too dark
    // for it, the palette's highlight.
    QColor keyMarkColorHere() const;
    // The same over a drawn picture, whose own edge may be light on a dark board.
    QColor keyMarkColorOver(const QImage &drawn) const;

    // Pictures the player can press from the keyboard or a screen reader: the cells and the
    // piece chooser. The others are only shown.
    void setPressable(bool pressable) { m_pressable = pressable; }
    bool pressable() const { return m_pressable; }
    // What a click does, for the keyboard and the screen reader: nothing unless a click could
    // reach the picture now, that is while it is shown and enabled.
    void press();

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const Picture *m_picture = nullptr;
    bool m_bordered = false;
    bool m_pressed = false;
    bool m_keyMarked = false;
    bool m_pressable = false;
};

} // namespace zv
