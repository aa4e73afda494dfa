// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titlebar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

namespace zv {

namespace {

constexpr char Name[] = "zv_titlebar";
constexpr int Height = 24;
constexpr int Button = 18;
constexpr int Gap = 4;

} // namespace

TitleBar *TitleBar::addTo(QWidget *window)
{
    if (!window || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || of(window))
        return nullptr;
    // A window that asks for particular buttons is given a frame by QWidget whatever its flags
    // say; its QWindow is told once it exists (below).
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    auto *bar = new TitleBar(window);
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    window->setContentsMargins(0, Height, 0, 0);
    return bar;
}

TitleBar *TitleBar::of(const QWidget *window)
{
    return window ? window->findChild<TitleBar *>(QLatin1String(Name), Qt::FindDirectChildrenOnly) : nullptr;
}

TitleBar::TitleBar(QWidget *window) : QWidget(window), m_window(window)
{
    setObjectName(QLatin1String(Name));
    setGeometry(0, 0, window->width(), Height);
    setAttribute(Qt::WA_NoMousePropagation);
    window->installEventFilter(this);
}

bool TitleBar::hasMinimize() const
{
    return m_window->windowFlags() & Qt::WindowMinimizeButtonHint;
}

bool TitleBar::hasClose() const
{
    return m_window->windowFlags() & Qt::WindowCloseButtonHint;
}

QRect TitleBar::closeRect() const
{
    return hasClose() ? QRect(width() - Gap - Button, (Height - Button) / 2, Button, Button) : QRect();
}

QRect TitleBar::minimizeRect() const
{
    if (!hasMinimize())
        return {};
    const int right = hasClose() ? closeRect().left() - Gap : width() - Gap;
    return QRect(right - Button, (Height - Button) / 2, Button, Button);
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(0, 0, m_window->width(), Height);
            raise();
            break;
        case QEvent::WinIdChange:
            if (QWindow *handle = m_window->windowHandle())
                handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool active = m_window->isActiveWindow();
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    const QColor ink = pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText);
    p.setPen(ink);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    const QRect buttons = minimizeRect().isNull() ? closeRect() : minimizeRect().united(closeRect());
    const int reserved = buttons.isNull() ? Gap : width() - buttons.left() + Gap;
    const QRect text(reserved, 0, width() - 2 * reserved, Height);
    p.drawText(text, Qt::AlignCenter, p.fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, text.width()));
    QPen pen(ink, 2);
    p.setPen(pen);
    if (const QRect close = closeRect().adjusted(5, 5, -5, -5); !close.isNull()) {
        p.drawLine(close.topLeft(), close.bottomRight());
        p.drawLine(close.bottomLeft(), close.topRight());
    }
    if (const QRect minimize = minimizeRect().adjusted(5, 5, -5, -5); !minimize.isNull())
        p.drawLine(minimize.left(), minimize.bottom(), minimize.right(), minimize.bottom());
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (closeRect().contains(at) || minimizeRect().contains(at)) {
        m_pressed = closeRect().contains(at) ? closeRect() : minimizeRect();
        return;
    }
    if (QWindow *window = m_window->windowHandle())
        window->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    const QRect pressed = std::exchange(m_pressed, QRect());
    if (event->button() != Qt::LeftButton || pressed.isNull() || !pressed.contains(event->position().toPoint()))
        return;
    if (pressed == closeRect())
        m_window->close();
    else
        m_window->showMinimized();
}

} // namespace zv
