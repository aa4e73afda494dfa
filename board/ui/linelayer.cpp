#include "linelayer.h"

#include <QPainter>

namespace zv {

LineLayer::LineLayer(const Twips &twips, QWidget *parent) : QWidget(parent), m_twips(twips)
{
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
        if (l.name == name && l.visible != visible) {
            l.visible = visible;
            update();
        }
    }
}

QPoint LineLayer::toPixels(QPoint twips) const
{
    return {m_twips.x(twips.x()), m_twips.y(twips.y())};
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
