#include "picturebox.h"

#include "board/ui/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace zv {

namespace {
constexpr int KeyMarkWidth = 3;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and pointerMoved would miss
    // plain hovering.
    setMouseTracking(true);
    // A disabled picture receives no pointer events, and they must not fall through to its
    // container either: a move over a taken cell would otherwise run the board frame's handler.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const Picture *picture)
{
    // Compared by address. The box does not own the picture, which must stay alive for as long as
    // it is set here; null leaves the box without one.
    if (m_picture == picture)
        return;
    m_picture = picture;
    update();
}

void PictureBox::setBordered(bool bordered)
{
    if (m_bordered == bordered)
        return;
    m_bordered = bordered;
    update();
}

void PictureBox::setKeyMarked(bool marked)
{
    if (m_keyMarked == marked)
        return;
    m_keyMarked = marked;
    update();
}

QColor PictureBox::keyMarkColor()
{
    return QColor(0, 0, 192);
}

void PictureBox::press()
{
    if (isVisible() && isEnabled())
        emit clicked();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture)
        painter.drawImage(0, 0, m_picture->bitmap(size(), devicePixelRatioF()));
    if (m_bordered) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_keyMarked) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(keyMarkColor(), KeyMarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // One pixel clear of the hover frame, which lies on the edge.
        const int inset = 2 + KeyMarkWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    // Any button's release ends the press, so letting go of the right button first cancels a left
    // click.
    m_pressed = false;
    event->accept();
    // Qt sends the release to the box that took the press even when the pointer has left it;
    // dragging off therefore cancels.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved();
}

} // namespace zv
