// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zv {

// A window that is a dialog to the screen reader, which then reads it whole as it opens; a
// plain widget with the dialog flag is only a filler to the reader.
void markAccessibleDialog(QWidget *window);

} // namespace zv
