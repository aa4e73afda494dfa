// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemclock.h"

#include <QDate>
#include <QTime>
#include <QTimer>

namespace zv {

namespace {

// A QTimer of the event loop: it keeps firing inside the event loop of a modal box too.
class QtTicker : public Ticker
{
public:
    QtTicker(int intervalMs, std::function<void()> onTick)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

float SystemClock::secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

Date SystemClock::today()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

std::unique_ptr<Ticker> SystemClock::timer(int intervalMs, std::function<void()> onTick)
{
    return std::make_unique<QtTicker>(intervalMs, std::move(onTick));
}

} // namespace zv
