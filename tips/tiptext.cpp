// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/tiptext.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace zv {

namespace {

// One inch and two inches: a tip wider than two inches is wrapped at two, one wider than one inch
// at one.
constexpr float OneInch = 1440.0f;
constexpr float TwoInches = 2880.0f;

} // namespace

QString tipForTag(const QString &tag)
{
    static const std::array<std::pair<const char *, const char *>, 4> table{{
        {"New", QT_TRANSLATE_NOOP("zv::TipText", "New Game")},
        {"Quit", QT_TRANSLATE_NOOP("zv::TipText", "Quit Game")},
        {"Message", QT_TRANSLATE_NOOP("zv::TipText", "Status Message")},
        {"Pieces", QT_TRANSLATE_NOOP("zv::TipText", "Ball and the Tube")},
    }};
    for (const auto &[key, text] : table) {
        if (tag == QLatin1String(key))
            return QCoreApplication::translate("zv::TipText", text);
    }
    return {};
}

QString TipText(WindowSystem &windows, ControlRef control, std::int32_t x, std::int32_t y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    const std::optional<QString> tag = windows.controlTag(control);
    if (!tag)
        return {};
    return tipForTag(*tag);
}

bool ShowTip(WindowSystem &windows, TipWindow &tip, ControlRef control, std::int32_t x,
             std::int32_t y)
{
    const QString text = TipText(windows, control, x, y);
    tip.hide();
    if (text.isEmpty())
        return false;

    tip.setLabelWordWrap(false);
    tip.setLabelCaption(text);
    const float oneLineWidth = tip.labelWidth();
    if (oneLineWidth > TwoInches) {
        tip.setLabelWordWrap(true);
        tip.setLabelWidth(TwoInches);
    } else if (oneLineWidth > OneInch) {
        tip.setLabelWordWrap(true);
        tip.setLabelWidth(OneInch);
    }

    const ScreenMetrics screen = windows.screen();
    const float tx = screen.TwipsPerPixelX;
    const float ty = screen.TwipsPerPixelY;
    // Just below the pointer's arrow: 2 pixels left of the pointer, 18 below it. 64-bit so that
    // a pointer at the end of the coordinate range cannot overflow.
    float left = static_cast<float>(std::int64_t{x} - 2) * tx;
    float top = static_cast<float>(std::int64_t{y} + 18) * ty;
    // The label stands 2 pixels across and 1 down inside the window's one-pixel border, with as
    // much again on the far side: 6 pixels more across than the label, 4 down.
    const float width = tip.labelWidth() + 6.0f * tx;
    const float height = tip.labelHeight() + 4.0f * ty;

    // Only the right and bottom edges are looked at; a tip that would cross one flips to the
    // other side of the pointer: its right edge 4 pixels left of it, its bottom on its row.
    if (left + width > screen.Width)
        left = left - width - 2.0f * tx;
    if (top + height > screen.Height)
        top = top - height - 18.0f * ty;

    tip.move(left, top, width, height);
    tip.bringToFront();
    windows.ShowWindow(tip.handle(), SW_SHOWNOACTIVATE);
    return true;
}

} // namespace zv
