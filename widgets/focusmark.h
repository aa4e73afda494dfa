// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QAbstractButton;
class QPainter;
class QWidget;

namespace zv {

// The mark that shows which control has the keyboard focus, drawn only while the keyboard is in
// use, so that a mouse player's window looks as it always has. Its colour stands out at least
// 3:1 from what lies around it, in a light palette or a dark one.

// Whether the keyboard is in use, for the whole program: the last input was a key, not a click.
void setKeyboardInUse(bool inUse);
bool keyboardInUse();

// The contrast of two colours by their relative luminance, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// A mark over `background`: `preferred` where it stands out enough, else the palette's highlight,
// else black or white, whichever stands out more.
QColor markColor(const QColor &preferred, const QColor &background, const QPalette &palette);

// A one-pixel frame `inset` pixels inside `area`.
void paintFocusMark(QPainter &painter, const QRect &area, const QColor &color, int inset);

// The mark on a push button the style draws (a box's, a dialog's), over the style's own faint
// outline, as the game's own buttons draw it.
void showFocusMark(QAbstractButton *button);
// The same on every button a window holds now: a message box's, the name prompt's.
void showFocusMarks(QWidget *window);

} // namespace zv
