#pragma once

#include <optional>

namespace zv {

// The open files the game needs to start and run: the display's connection, the event loop's,
// fontconfig's caches and the plugins Qt loads while the window is made, with room to spare.
// Below it the window comes up black and never paints.
inline constexpr long NeededOpenFiles = 32;

// Raises the soft limit of open files towards the hard limit, as far as a program that never
// opens many may want. When what is left is still below NeededOpenFiles, it says so in one line
// on stderr and gives the exit code 1.
std::optional<int> ensureOpenFiles();

} // namespace zv
