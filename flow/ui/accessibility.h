// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace zv {

// What the screen reader is told about the game's own controls, through Qt's accessibility
// layer: the cells as pressable buttons named by row and column that say what they hold, the
// piece pictures as buttons while they are shown, the board without its drawn lines.
// Installs the interface factory once; later calls do nothing.
void installAccessibility();

// The board frame: its children in the tree are its cells, panel and pictures, without the
// controls hidden by hideFromAccessibility.
void markAccessibleBoard(QWidget *frame);
// Leaves a control out of the tree: drawn lines, the invisible stand-in for the empty picture.
void hideFromAccessibility(QWidget *control);

// Sets a line edit's text without the change events Qt sends a reader: a reader speaks those
// only while the line edit has the focus, and a message it is also told would be heard twice
// there and once elsewhere. The text read from it is the new one at once.
void setUntoldText(QLineEdit *edit, const QString &text);

} // namespace zv
