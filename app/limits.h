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

// Raises the soft limits of open files and of address space towards the hard limits, as far as
// the game may want. When what is left is still below what it needs, it says so in one line on
// stderr and gives the exit code 1.
std::optional<int> ensureResources();

} // namespace zv
