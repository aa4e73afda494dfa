#pragma once

#include "board/clock.h"

namespace zv {

// The time of day and the date from the system.
class SystemClock : public Clock
{
public:
    float secondsSinceMidnight() override;
    Date today() override;
};

} // namespace zv
