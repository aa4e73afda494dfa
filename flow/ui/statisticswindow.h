// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zv {

class Statistics;

// The games of this run per opponent, as a table a screen reader reads by its row and column
// headers. It blocks nothing and follows each game that ends while it is open.
class StatisticsWindow : public QDialog
{
    Q_OBJECT
public:
    StatisticsWindow(const Statistics &statistics, QWidget *parent = nullptr);

    // Shows the counts as they are now.
    void refresh();

    QTableWidget *table() const { return m_table; }

private:
    const Statistics &m_statistics;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace zv
