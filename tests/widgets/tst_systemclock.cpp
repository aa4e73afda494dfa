// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system clock's timers, the beat of the referee timer: they tick only while started, at
// their period, and never again once stopped. A test of real time: its bounds are ones that a
// busy machine only lengthens.

#include "board/systemclock.h"
#include "fakes/hangguard.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace zv;

namespace {

constexpr int PeriodMs = 250;
// A timer may fire each beat up to 5% of its period early, to share a wake-up with another, and
// the millisecond that its clock and ours each round away.
constexpr int EarliestBeatMs = PeriodMs - PeriodMs / 20 - 2;

} // namespace

class TestSystemClock : public QObject
{
    Q_OBJECT

private slots:
    void timerTicksAtItsPeriodOnlyWhileItRuns()
    {
        SystemClock clock;
        int ticks = 0;
        QElapsedTimer sinceStart;
        qint64 thirdTickMs = -1;
        const std::unique_ptr<Ticker> timer = clock.timer(PeriodMs, [&] {
            if (++ticks == 3)
                thirdTickMs = sinceStart.elapsed();
        });
        QVERIFY(!timer->isActive());
        // Made stopped: nothing ticks before the start.
        QTest::qWait(2 * PeriodMs);
        QCOMPARE(ticks, 0);

        sinceStart.start();
        timer->start();
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, test::HangGuardMs);
        QVERIFY2(thirdTickMs >= 3 * EarliestBeatMs, qPrintable(QStringLiteral("third beat after %1 ms").arg(thirdTickMs)));

        timer->stop();
        QVERIFY(!timer->isActive());
        const int atStop = ticks;
        QTest::qWait(2 * PeriodMs);
        QCOMPARE(ticks, atStop);

        // Started again, it beats again.
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(ticks > atStop, test::HangGuardMs);
    }
};

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_systemclock.moc"
