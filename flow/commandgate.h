// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace zv {

// One command at a time. A box, the referee's pass and the record's waits each run the
// program's events while they last, and whatever arrives then (a reader's Press, a key, a
// session's request) would otherwise run inside them: here it is refused instead.
class CommandGate
{
public:
    bool underWay() const { return m_depth > 0; }
    // Runs command unless another is under way; false when it was refused.
    bool run(const std::function<void()> &command);
    // Runs work whatever is under way, and counts it as under way: the referee timer's pass,
    // which keeps its own guard against a second pass.
    void runAlways(const std::function<void()> &work);
    // Called each time the last command under way has ended.
    std::function<void()> whenIdle;

private:
    int m_depth = 0;
};

} // namespace zv
