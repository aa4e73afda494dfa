// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

namespace zv::test {

// The cells' names as the player hears them, spelled out once for every test that checks
// them: the columns "cell" (int) and "name" (QString), one row a cell.
inline void addCellNameRows()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Row 1, column 1";
    QTest::newRow("2") << 2 << "Row 1, column 2";
    QTest::newRow("3") << 3 << "Row 1, column 3";
    QTest::newRow("4") << 4 << "Row 2, column 1";
    QTest::newRow("5") << 5 << "Row 2, column 2";
    QTest::newRow("6") << 6 << "Row 2, column 3";
    QTest::newRow("7") << 7 << "Row 3, column 1";
    QTest::newRow("8") << 8 << "Row 3, column 2";
    QTest::newRow("9") << 9 << "Row 3, column 3";
}

} // namespace zv::test
