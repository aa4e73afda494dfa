#pragma once

#include "board/waits.h"

namespace zv {

// The rules' waits in the window's event loop: the window paints and its timers run, the
// player's input waits until the wait is over, and the command under way holds every other.
class QtWaits : public Waits
{
public:
    bool retry(const std::function<bool()> &attempt, int boundMs) override;
    // On a thread of its own, so that an fsync on a loaded disk costs the window no frame.
    void aside(const std::function<void()> &work) override;
};

} // namespace zv
