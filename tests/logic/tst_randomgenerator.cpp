// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"
#include "board/randomgenerator.h"
#include "fakes/fakes.h"

#include <QSet>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace zv;

namespace {

constexpr std::uint64_t FixedState = 0x9E3779B97F4A7C15ull;

// Chi-square statistic of observed counts against equal expected counts.
template<std::size_t N>
double chiSquare(const std::array<int, N> &counts)
{
    double total = 0.0;
    for (int c : counts)
        total += c;
    const double expected = total / double(N);
    double chi2 = 0.0;
    for (int c : counts)
        chi2 += (c - expected) * (c - expected) / expected;
    return chi2;
}

} // namespace

class TestRandomGenerator : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedAgainGivesFreshDraws_data();
    void sameSeedAgainGivesFreshDraws();
    void topBitsNeverRoundUpToOne();
    void fixedStateReplaysItsSequence();
    void newSeedChangesTheDraws();
    void defaultGeneratorsStartApart();
    void coinTossAndOpeningCellAreEven_data();
    void coinTossAndOpeningCellAreEven();
};

void TestRandomGenerator::sameSeedAgainGivesFreshDraws_data()
{
    QTest::addColumn<double>("seed");
    QTest::newRow("noon and a quarter") << double(43200.25f);
    QTest::newRow("midnight") << 0.0;
    QTest::newRow("last second of the day") << double(86399.99f);
}

void TestRandomGenerator::sameSeedAgainGivesFreshDraws()
{
    // RandomPiece reseeds before every try with a clock that may not have moved; a generator
    // that restarted from the seed would draw the same taken cell until the clock ticks.
    QFETCH(double, seed);
    RandomGenerator generator(FixedState);
    QSet<double> draws;
    std::array<int, CellCount> cells{};
    constexpr int Tries = 900;
    for (int i = 0; i < Tries; ++i) {
        generator.randomize(seed);
        const double r = generator.rnd();
        draws.insert(r);
        ++cells[static_cast<std::size_t>(int(9 * r + 1) - 1)];
    }
    QCOMPARE(draws.size(), Tries);
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY2(cells[static_cast<std::size_t>(n - 1)] > 0, QByteArray::number(n));
}

void TestRandomGenerator::topBitsNeverRoundUpToOne()
{
    // Scaling all 64 bits by 2^-64 turns the largest values into 1.0, and int(9 * 1 + 1) is 10.
    QVERIFY(RandomGenerator::unitFromBits(std::numeric_limits<std::uint64_t>::max()) < 1.0);
    QCOMPARE(int(9 * RandomGenerator::unitFromBits(std::numeric_limits<std::uint64_t>::max()) + 1), 9);
    QCOMPARE(RandomGenerator::unitFromBits(0), 0.0);
    QCOMPARE(RandomGenerator::unitFromBits(std::uint64_t{1} << 63), 0.5);
}

void TestRandomGenerator::fixedStateReplaysItsSequence()
{
    // The tests rely on a fixed start giving the same draws; no hidden shared state.
    RandomGenerator a(FixedState);
    RandomGenerator other(FixedState);
    other.rnd();
    RandomGenerator b(FixedState);
    for (int i = 0; i < 100; ++i) {
        if (i % 7 == 0) {
            a.randomize(i);
            b.randomize(i);
        }
        QCOMPARE(a.rnd(), b.rnd());
    }
}

void TestRandomGenerator::newSeedChangesTheDraws()
{
    // A repeated seed is skipped; a seed the clock moved to must still be folded in.
    RandomGenerator same(FixedState);
    RandomGenerator moved(FixedState);
    same.randomize(100.0);
    moved.randomize(100.0);
    QCOMPARE(same.rnd(), moved.rnd());
    same.randomize(100.0);
    moved.randomize(100.25);
    QVERIFY(same.rnd() != moved.rnd());
}

void TestRandomGenerator::defaultGeneratorsStartApart()
{
    // Each run of the game must play differently.
    RandomGenerator a;
    RandomGenerator b;
    QVERIFY(a.rnd() != b.rnd());
}

void TestRandomGenerator::coinTossAndOpeningCellAreEven_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("step");  // how far the clock moves ...
    QTest::addColumn<int>("every");   // ... after this many tosses
    QTest::newRow("frozen clock") << 43200.25f << 0.0f << 1;
    QTest::newRow("frozen at midnight") << 0.0f << 0.0f << 1;
    QTest::newRow("whole seconds, many tosses each") << 30000.0f << 1.0f << 97;
    QTest::newRow("quarter second per toss") << 50000.0f << 0.25f << 1;
}

void TestRandomGenerator::coinTossAndOpeningCellAreEven()
{
    QFETCH(float, start);
    QFETCH(float, step);
    QFETCH(int, every);
    RandomGenerator generator(FixedState);
    test::FixedClock clock;
    clock.seconds = start;

    constexpr int Tosses = 36000;
    std::array<int, 2> sides{};
    std::array<int, CellCount> openings{};
    for (int i = 0; i < Tosses; ++i) {
        if (i > 0 && i % every == 0)
            clock.seconds += step;
        // As the piece choice does it: reseed, toss, and on a computer win draw the cell.
        generator.randomize(clock.secondsSinceMidnight());
        const int side = int(2 * generator.rnd() + 1);
        QVERIFY(side == 1 || side == 2);
        ++sides[static_cast<std::size_t>(side - 1)];
        if (side == 2) {
            const int cell = int(9 * generator.rnd() + 1);
            QVERIFY(cell >= 1 && cell <= CellCount);
            ++openings[static_cast<std::size_t>(cell - 1)];
        }
    }

    // Bounds at p = 0.001: 10.828 for 1 degree of freedom, 26.124 for 8.
    const double tossChi2 = chiSquare(sides);
    QVERIFY2(tossChi2 < 10.828, QByteArray::number(tossChi2));
    const double cellChi2 = chiSquare(openings);
    QVERIFY2(cellChi2 < 26.124, QByteArray::number(cellChi2));
    for (int n : {5, 1, 3, 7, 9}) // the centre and the corners get their share too
        QVERIFY2(openings[static_cast<std::size_t>(n - 1)] > Tosses / 2 / 9 * 9 / 10,
                 QByteArray::number(n));
}

QTEST_GUILESS_MAIN(TestRandomGenerator)
#include "tst_randomgenerator.moc"
