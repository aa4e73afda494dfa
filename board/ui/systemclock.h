#pragma once

#include "board/services.h"

namespace zv {

// The time of day and the date from the system.
class SystemClock : public Clock
{
public:
    float SecondsSinceMidnight() override;
    Date Today() override;
};

} // namespace zv
