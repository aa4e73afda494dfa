// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How long a test waits for an event that will come: a guard against a hang, never a speed
// target, so that a busy machine makes a wait longer but never changes a verdict.

namespace zv::test {

inline constexpr int HangGuardMs = 60000;

} // namespace zv::test
