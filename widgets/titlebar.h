// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zv {

// A native Wayland compositor that leaves title bars to the program (weston, GNOME) gets Qt's
// own, which offers minimize, maximize and close on every window whatever the window asks for.
// There a window of ours draws its own title bar instead, at its top, inside the window: its
// title and only the buttons its flags ask for (minimize, close); a drag on it moves the window.
class TitleBar : public QWidget
{
public:
    // Gives `window` its own title bar where Qt's would be drawn, and returns it; nothing (null)
    // on any other platform. Call before the window is created; the window's content moves down
    // by the bar's height through its contents margins (a window without a layout moves its
    // children itself, by height()).
    static TitleBar *addTo(QWidget *window);

    // The title bar a window was given, if any.
    static TitleBar *of(const QWidget *window);

    bool hasMinimize() const;
    bool hasClose() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    explicit TitleBar(QWidget *window);
    QRect closeRect() const;
    QRect minimizeRect() const;

    QWidget *m_window;
    QRect m_pressed;
};

} // namespace zv
