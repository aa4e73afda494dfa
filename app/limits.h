// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace zv {

// The open files the game needs to start and run: the display's connection, the event loop's,
// fontconfig's caches and the plugins Qt loads while the window is made, with room to spare.
// Below it the window comes up black and never paints.
inline constexpr long NeededOpenFiles = 32;
// The address space the game needs, in MiB: Qt's libraries and plugins mapped, the helper
// threads' stacks and the heap, with room to spare (a window came up at 140). Below it Qt's
// platform plugin or its threads fail to start, and Qt does not survive that.
inline constexpr long NeededAddressSpaceMiB = 192;
// The threads the game runs at once, counted against RLIMIT_NPROC with all of the player's
// processes: the main thread, the font and start-up helpers, Qt's X event reader, its session
// bus thread and the painter's helper (six at the most were counted), with room to spare. Below
// it a thread Qt needs fails to start and the window never comes.
inline constexpr long NeededThreads = 8;
// The main thread's stack, in KiB, with room to spare (the window came up at 96, not at 80,
// where laying out the menu bar's text overran it). The other threads' stacks do not depend on
// it (widgets/fontloader.h).
inline constexpr long NeededStackKiB = 256;

// Raises each soft limit that is below the game's need (open files, address space, threads, the
// main thread's stack) to that need, as far as the hard limit lets it, and leaves the others as
// the player set them. When one is still below the need, it says so in one line on stderr and
// gives the exit code 1. Also gives every later thread a stack of its own size, and makes a
// write past the file-size limit fail instead of ending the game.
std::optional<int> ensureResources();

} // namespace zv
