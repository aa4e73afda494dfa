// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zv {

// A window manager that offers minimize on every dialog (KWin, which reads no minimize from
// the Motif hints) still leaves it off a utility window: a dialog that offers no minimize is
// declared a utility window first, and a dialog second, under such a manager. Elsewhere the
// window stays a plain dialog: weston's X window manager, for one, gives a utility window no
// keyboard. Call once the window is created and before it is mapped; a no-op outside X11.
void declareWithoutMinimize(QWidget *dialog);

// weston's X window manager puts a window that is transient for a mapped window of the program
// at a place of its own choosing, and any other where the window asked to be. Under it a box is
// left transient for the program's leader, as Qt leaves a dialog without an owner, so that it
// opens where it is placed; it stays modal all the same. Call once the box is created and before
// it is shown; a no-op outside X11 and under any other window manager.
void keepPlaceAsked(QWidget *box);

} // namespace zv
