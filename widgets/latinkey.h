// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace zv {

// The Latin letter a pressed key carries on the usual Latin layout, found by where the key
// sits (Qt::Key_B for the key that types "и" under a Russian layout), or 0 for a key that
// carries none, so that a letter key of the game works under any layout.
int latinKeyOf(const QKeyEvent &event);

} // namespace zv
