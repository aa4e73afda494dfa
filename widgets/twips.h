// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QScreen;

namespace zv {

// A control's place in twips, relative to its parent's client area, as the layout tables
// (form1layout.inc, form2layout.inc) give it.
struct TwipsPlace
{
    int left;
    int top;
    int width;
    int height;
};

// The windows are laid out in twips (1/1440 inch); the screen's logical DPI turns them into
// pixels, so the layout keeps its proportions on any screen.
class Twips
{
public:
    explicit Twips(const QScreen *screen);

    double perPixelX() const { return 1440.0 / m_dpiX; }
    double perPixelY() const { return 1440.0 / m_dpiY; }
    int x(double twips) const;
    int y(double twips) const;
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }
    QRect rect(const TwipsPlace &place) const { return rect(place.left, place.top, place.width, place.height); }

private:
    double m_dpiX;
    double m_dpiY;
};

} // namespace zv
