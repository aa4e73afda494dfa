/*
 * Draws named lines on a see-through widget and shows or hides them by name. Line ends are kept in
 * twips and converted at each paint, while widths are already in pixels.
 */
#include "linelayer.h"

#include <QPainter>

#include <cmath>

namespace zv {

LineLayer::LineLayer(double twipsPerPixel, QWidget *parent) : QWidget(parent), m_twipsPerPixel(twipsPerPixel)
{
    // Mouse events go to the widgets underneath, which this layer would otherwise block.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineLayer::addLine(const LineShape &line)
{
    m_lines.append(line);
    update();
}

const LineShape *LineLayer::line(const QString &name) const
{
    for (const LineShape &l : m_lines) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

void LineLayer::setLineVisible(const QString &name, bool visible)
{
    for (LineShape &l : m_lines) {
        // The loop does not stop at a match, so lines that share a name change together; line()
        // returns just the first. An unchanged line causes no repaint.
        if (l.name == name && l.visible != visible) {
            l.visible = visible;
            update();
        }
    }
}

QPoint LineLayer::toPixels(QPoint twips) const
{
    // Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67 and gives 7, where a bare
    // cast would give 6.
    return {static_cast<int>(std::lround(twips.x() / m_twipsPerPixel)),
            static_cast<int>(std::lround(twips.y() / m_twipsPerPixel))};
}

void LineLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LineShape &l : m_lines) {
        if (!l.visible)
            continue;
        painter.setPen(QPen(l.color, l.widthPixels, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(toPixels(l.from), toPixels(l.to));
    }
}

} // namespace zv
