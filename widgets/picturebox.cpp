// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebox.h"

#include "widgets/focusmark.h"
#include "widgets/picture.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zv {

namespace {
constexpr int KeyMarkWidth = 3;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // A disabled picture receives no pointer events, and they must not fall through to its
    // container either: a move over a taken cell would otherwise run the board frame's handler.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const Picture *picture)
{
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

QColor PictureBox::keyMarkColorHere() const
{
    return markColor(keyMarkColor(), palette().color(QPalette::Window), palette());
}

QColor PictureBox::keyMarkColorOver(const QImage &drawn) const
{
    // Where a picture lies under the mark, the mark is read against the colour most of its
    // path covers in the picture.
    if (drawn.isNull())
        return keyMarkColorHere();
    const int inset = qRound((2 + KeyMarkWidth / 2) * drawn.devicePixelRatio());
    const QRect path = drawn.rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    QHash<QRgb, int> counts;
    auto count = [&](int x, int y) {
        const QRgb pixel = drawn.pixel(x, y);
        ++counts[qAlpha(pixel) == 0 ? palette().color(QPalette::Window).rgb() : pixel];
    };
    for (int x = path.left(); x <= path.right(); ++x) {
        count(x, path.top());
        count(x, path.bottom());
    }
    for (int y = path.top(); y <= path.bottom(); ++y) {
        count(path.left(), y);
        count(path.right(), y);
    }
    if (counts.isEmpty())
        return keyMarkColorHere();
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return markColor(keyMarkColor(), QColor::fromRgba(most.key()), palette());
}

void PictureBox::press()
{
    if (isVisible() && isEnabled())
        emit clicked();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QImage bitmap;
    if (m_picture) {
        bitmap = m_picture->bitmap(size(), devicePixelRatioF());
        painter.drawImage(0, 0, bitmap);
    }
    if (m_bordered) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_keyMarked) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(keyMarkColorOver(bitmap), KeyMarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved();
}

} // namespace zv
