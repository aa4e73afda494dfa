// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include "flow/statistics.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace zv {

namespace {

constexpr std::array<PlayMode, 4> Opponents{PlayMode::Computer, PlayMode::EasyComputer,
                                            PlayMode::UnbeatableComputer, PlayMode::TwoPlayers};
constexpr int Columns = 6;

QString opponentName(PlayMode mode)
{
    switch (mode) {
    case PlayMode::EasyComputer:
        return StatisticsWindow::tr("The easy computer");
    case PlayMode::UnbeatableComputer:
        return StatisticsWindow::tr("The unbeatable computer");
    case PlayMode::TwoPlayers:
        return StatisticsWindow::tr("Two players");
    case PlayMode::Computer:
        break;
    }
    return StatisticsWindow::tr("The computer");
}

// The count in the plural form of the player's language. English, the language of the
// source, has no catalogue to hold its two forms, so they are chosen here.
QString gamesPlayed(int n)
{
    static const char *const source = QT_TRANSLATE_NOOP("zv::StatisticsWindow", "%n game(s) played since the game started.");
    const QString translated = QCoreApplication::translate("zv::StatisticsWindow", source, nullptr, n);
    if (translated != QString::fromLatin1(source).replace(QLatin1String("%n"), QString::number(n)))
        return translated;
    return n == 1 ? QStringLiteral("1 game played since the game started.")
                  : QStringLiteral("%1 games played since the game started.").arg(n);
}

} // namespace

StatisticsWindow::StatisticsWindow(const Statistics &statistics, QWidget *parent)
    : QDialog(parent), m_statistics(statistics)
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setModal(false);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setTextFormat(Qt::PlainText);

    m_table = new QTableWidget(static_cast<int>(Opponents.size()), Columns, this);
    m_table->setObjectName(QStringLiteral("tblStatistics"));
    m_table->setAccessibleName(tr("Games since the start"));
    m_table->setHorizontalHeaderLabels({tr("Played"), tr("Won"), tr("Lost"), tr("Drawn"), tr("Longest run of wins"),
                                        tr("Fastest win (seconds)")});
    QStringList rows;
    for (PlayMode mode : Opponents)
        rows << opponentName(mode);
    m_table->setVerticalHeaderLabels(rows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < Columns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_table->setItem(row, column, item);
        }
    }

    auto *note = new QLabel(tr("With two players, won and lost are counted for the Ball."), this);
    note->setObjectName(QStringLiteral("lblTwoPlayers"));
    note->setTextFormat(Qt::PlainText);

    auto *buttons = new QDialogButtonBox(this);
    m_close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(buttons);
    m_summary->setBuddy(m_table);
    setTabOrder(m_table, m_close);

    refresh();
    m_table->setCurrentCell(0, 0);
    m_table->setFocus();
}

void StatisticsWindow::refresh()
{
    const QLocale locale;
    m_summary->setText(gamesPlayed(m_statistics.totalPlayed()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const Statistics::Row &counts = m_statistics.row(Opponents.at(static_cast<std::size_t>(row)));
        const std::array<int, 5> numbers{counts.played, counts.won, counts.lost, counts.drawn, counts.longestRun};
        for (int column = 0; column < static_cast<int>(numbers.size()); ++column)
            m_table->item(row, column)->setText(locale.toString(numbers.at(static_cast<std::size_t>(column))));
        QTableWidgetItem *fastest = m_table->item(row, Columns - 1);
        if (counts.fastestWin) {
            fastest->setText(locale.toString(*counts.fastestWin / 4.0));
            fastest->setData(Qt::AccessibleTextRole, QVariant());
        } else {
            // A dash to the eye, a word to the ear.
            fastest->setText(QStringLiteral("\u2013"));
            fastest->setData(Qt::AccessibleTextRole, tr("no win yet"));
        }
    }
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // The whole table at once, so that nobody has to scroll.
    const int width = m_table->verticalHeader()->width() + m_table->horizontalHeader()->length() + 2 * m_table->frameWidth();
    const int height = m_table->horizontalHeader()->height() + m_table->verticalHeader()->length() + 2 * m_table->frameWidth();
    m_table->setFixedSize(width, height);
}

} // namespace zv
