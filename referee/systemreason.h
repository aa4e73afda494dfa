// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zv {

// The system's reason for a failed file operation, as an error box gives it: the C library's
// English words under English and C (what a search for the problem finds), and the game's own
// translation of them under a language it speaks. A reason the game has no words for stays in
// the C library's English.
QString systemReason(int error);

} // namespace zv
