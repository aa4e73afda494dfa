// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandgate.h"

namespace zv {

bool CommandGate::run(const std::function<void()> &command)
{
    if (underWay())
        return false;
    runAlways(command);
    return true;
}

void CommandGate::runAlways(const std::function<void()> &work)
{
    ++m_depth;
    work();
    if (--m_depth == 0 && whenIdle)
        whenIdle();
}

} // namespace zv
