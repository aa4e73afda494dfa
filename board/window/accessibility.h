#pragma once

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

} // namespace zv
