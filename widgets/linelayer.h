// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/twips.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>

namespace zv {

// A line shape: two end points in twips, a colour, a width in pixels, a visible flag.
struct LineShape
{
    QString name;
    QPoint from;
    QPoint to;
    QColor color;
    int widthPixels = 1;
    bool visible = true;
};

// Draws the board's grid lines and red win markers over the cells. Lines have no window of
// their own, so the layer lets every pointer event through to what lies beneath.
class LineLayer : public QWidget
{
    Q_OBJECT
public:
    LineLayer(const Twips &twips, QWidget *parent = nullptr);

    // The line's index in lines(), by which the window shows and hides it.
    int addLine(const LineShape &line);
    const QList<LineShape> &lines() const { return m_lines; }
    // By its name, for whoever reads the layer (the tests); the window goes by index.
    const LineShape *line(const QString &name) const;
    void setLineVisible(int index, bool visible);
    // End points converted to pixels of this layer.
    QPoint toPixels(QPoint twips) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Twips m_twips;
    QList<LineShape> m_lines;
};

} // namespace zv
