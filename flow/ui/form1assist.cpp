// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Play menu's helps below the opponents: take back, hint, and the run's statistics. None of
// them is reached unless the player asks for it, so the game without them stays as it was.

#include "form1.h"

#include "board/keyboardcursor.h"
#include "widgets/announcer.h"
#include "flow/ui/boardcell.h"
#include "flow/ui/statisticswindow.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <functional>

namespace zv {

void Form1::buildAssistEntries()
{
    mnuSep2 = mnuPlay->addSeparator();
    mnuSep2->setObjectName(QStringLiteral("mnuSep2"));
    auto entry = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = mnuPlay->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    // Keys no desktop takes for itself, each the one players know from other board games.
    mnuTakeBack = entry("mnuTakeBack", tr("Take &back"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuHint = entry("mnuHint", tr("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuStatistics = entry("mnuStatistics", tr("&Statistics"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuTakeBack->setEnabled(false);
    mnuHint->setEnabled(false);
}

void Form1::connectAssistEntries()
{
    // Through the gate, as every command of the window.
    auto command = [this](QAction *action, std::function<void()> run) {
        connect(action, &QAction::triggered, this, [this, run] { m_commands.run(run); });
    };
    command(mnuTakeBack, [this] { takeBack(); });
    command(mnuHint, [this] { m_game.flow().hint(); });
    command(mnuStatistics, [this] { showStatistics(); });
    m_game.flow().hintChanged = [this](int cell) { showHint(cell); };
    m_game.statistics().changed = [this] {
        if (m_statisticsWindow)
            m_statisticsWindow->refresh();
    };
}

void Form1::updateAssistEntries()
{
    // Offered only where they can act, so that a reader hears an entry that cannot as dimmed.
    if (!mnuTakeBack)
        return;
    mnuTakeBack->setEnabled(!m_commands.underWay() && m_game.flow().canTakeBack());
    mnuHint->setEnabled(!m_commands.underWay() && m_game.flow().canHint());
}

void Form1::takeBack()
{
    m_takingBack = true;
    m_game.flow().takeBack();
    m_takingBack = false;
    updateAssistEntries();
}

void Form1::tellTakenBack(int cell)
{
    // Called before the cell is drawn again: it still shows what it held.
    const BoardCell *box = m_cells.at(static_cast<std::size_t>(cell - 1));
    if (!m_game.board().isEmpty(cell) || box->picture() == pictureOf(CellContent::Blank) || !m_announcer)
        return;
    // A whole sentence per piece, so that each language can agree its words with the piece.
    const QString where = cellName(cell);
    m_announcer->announce(tr("Taken back"), box->picture() == pictureOf(CellContent::Ball) ? tr("Ball from %1").arg(where)
                                                                                          : tr("Tube from %1").arg(where));
}

void Form1::showHint(int cell)
{
    for (BoardCell *box : m_cells)
        box->setHinted(box->number() == cell);
    if (cell != 0 && m_announcer)
        m_announcer->announce(tr("Hint"), cellName(cell));
}

void Form1::placeBeside(QWidget *window)
{
    // Beside the game, not over it: the board stays in sight while the counts follow it. To the
    // right, else the left, below or above, wherever the screen has room; else where the window
    // manager puts it.
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect game = frameGeometry();
    const QSize size = window->sizeHint();
    constexpr int Gap = 8;
    // The window manager's frame is not known before the window is shown: the game's stands in.
    const QMargins frame(geometry().left() - game.left(), geometry().top() - game.top(),
                         game.right() - geometry().right(), game.bottom() - geometry().bottom());
    const QSize outer = size.grownBy(frame);
    const QPoint places[] = {
        {game.right() + 1 + Gap, game.top()},
        {game.left() - Gap - outer.width(), game.top()},
        {game.left(), game.bottom() + 1 + Gap},
        {game.left(), game.top() - Gap - outer.height()},
    };
    for (const QPoint &place : places) {
        if (area.contains(QRect(place, outer))) {
            window->move(place);
            return;
        }
    }
}

void Form1::showStatistics()
{
    if (!m_statisticsWindow) {
        m_statisticsWindow = new StatisticsWindow(m_game.statistics(), this);
        m_statisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_statisticsWindow->refresh();
        placeBeside(m_statisticsWindow);
    }
    m_statisticsWindow->refresh();
    m_statisticsWindow->show();
    m_statisticsWindow->raise();
    m_statisticsWindow->activateWindow();
}

} // namespace zv
