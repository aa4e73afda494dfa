/*
 * Reads the system's local time and date afresh at each call, keeping no state.
 */
#include "systemclock.h"

#include <QDate>
#include <QTime>

namespace zv {

float SystemClock::secondsSinceMidnight()
{
    // Above 65536 seconds a float steps by 1/128, so single milliseconds blur.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

Date SystemClock::today()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace zv
