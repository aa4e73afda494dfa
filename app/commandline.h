// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QApplication;
class QTextStream;

namespace zv {

// Reads the game's own options before any window system is touched, so that --help and
// --version work without a display. Qt's options (-platform, -display, -style...) pass through
// to the application. Returns the exit code when the program is to end at once: 0 after the help
// or the version, 2 after an unknown option or argument (one line of error, then the usage).
std::optional<int> handleCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);
std::optional<int> handleCommandLine(int argc, char *argv[]);

// Creates the application. When no window system can be opened, the program ends with one line
// on stderr saying so and exit code 1, instead of Qt's abort; the messages that Qt gives on the
// way there are dropped, and any given while a display does open are passed on afterwards.
std::unique_ptr<QApplication> openApplication(int &argc, char *argv[]);

} // namespace zv
