#pragma once

#include "referee/currency.h"

namespace zv {

// What the referee calls when the user has won: the best-record check, given the game time.
class RecordCheck
{
public:
    virtual ~RecordCheck() = default;
    virtual void checkRecord(Currency gameTime) = 0;
};

} // namespace zv
