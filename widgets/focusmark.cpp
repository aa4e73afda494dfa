// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusmark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <cmath>

namespace zv {

namespace {

// Readable for a mark, a line rather than text.
constexpr double MarkContrast = 3.0;

bool keyboardIsInUse = false;

// Marked buttons are painted as the style paints them, then marked; one filter serves them all.
class ButtonMarker : public QObject
{
public:
    using QObject::QObject;

    static ButtonMarker *instance()
    {
        static ButtonMarker *marker = new ButtonMarker(QCoreApplication::instance());
        return marker;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->hasFocus() || !keyboardInUse())
            return false;
        static_cast<QObject *>(button)->event(event);
        QPainter painter(button);
        const QPalette &pal = button->palette();
        paintFocusMark(painter, button->rect(),
                       markColor(pal.color(QPalette::ButtonText), pal.color(QPalette::Button), pal), 3);
        return true;
    }
};

double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

} // namespace

void setKeyboardInUse(bool inUse)
{
    if (keyboardIsInUse == inUse)
        return;
    keyboardIsInUse = inUse;
    if (QWidget *focused = QApplication::focusWidget())
        focused->update();
}

bool keyboardInUse()
{
    return keyboardIsInUse;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor markColor(const QColor &preferred, const QColor &background, const QPalette &palette)
{
    if (contrastRatio(preferred, background) >= MarkContrast)
        return preferred;
    const QColor highlight = palette.color(QPalette::Highlight);
    if (contrastRatio(highlight, background) >= MarkContrast)
        return highlight;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void paintFocusMark(QPainter &painter, const QRect &area, const QColor &color, int inset)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter.restore();
}

void showFocusMark(QAbstractButton *button)
{
    button->removeEventFilter(ButtonMarker::instance());
    button->installEventFilter(ButtonMarker::instance());
}

void showFocusMarks(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        showFocusMark(button);
}

} // namespace zv
