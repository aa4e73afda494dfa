// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linelayer.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace zv {

LineLayer::LineLayer(const Twips &twips, QWidget *parent) : QWidget(parent), m_twips(twips)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

int LineLayer::addLine(const LineShape &line)
{
    m_lines.append(line);
    update();
    return static_cast<int>(m_lines.size() - 1);
}

const LineShape *LineLayer::line(const QString &name) const
{
    for (const LineShape &l : m_lines) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

void LineLayer::setLineVisible(int index, bool visible)
{
    LineShape &l = m_lines[index];
    if (l.visible != visible) {
        l.visible = visible;
        update();
    }
}

QPoint LineLayer::toPixels(QPoint twips) const
{
    return {m_twips.x(twips.x()), m_twips.y(twips.y())};
}

void LineLayer::paintEvent(QPaintEvent *)
{
    // Solid lines of whole pixels, not smoothed: every pixel is the line's colour or what lies
    // beneath, the width is the one given and the ends are square at the end points. A straight
    // line is a rectangle of logical pixels, so at a scale of 2 each becomes a block of four.
    QPainter painter(this);
    for (const LineShape &l : m_lines) {
        if (!l.visible)
            continue;
        const QPoint from = toPixels(l.from);
        const QPoint to = toPixels(l.to);
        // The width is laid across the end points' pixels, the odd one in the middle.
        const int before = l.widthPixels / 2;
        if (from.x() == to.x()) {
            painter.fillRect(QRect(from.x() - before, std::min(from.y(), to.y()), l.widthPixels,
                                   std::abs(to.y() - from.y())),
                             l.color);
        } else if (from.y() == to.y()) {
            painter.fillRect(QRect(std::min(from.x(), to.x()), from.y() - before, std::abs(to.x() - from.x()),
                                   l.widthPixels),
                             l.color);
        } else {
            painter.setPen(QPen(l.color, l.widthPixels, Qt::SolidLine, Qt::FlatCap));
            const QPointF centre(0.5, 0.5);
            painter.drawLine(QPointF(from) + centre, QPointF(to) + centre);
        }
    }
}

} // namespace zv
