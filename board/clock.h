#pragma once

#include "board/date.h"

namespace zv {

// The time of day and the date, from the system or from a test.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, single precision, with the fraction of a second.
    virtual float secondsSinceMidnight() = 0;
    virtual Date today() = 0;
};

} // namespace zv
