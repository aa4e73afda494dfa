// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keyboard play and what it tells the screen reader. Everything here is a
// second way into the same controls the mouse uses; none of it changes what a click does.

#include "form1.h"

#include "board/keyboardcursor.h"
#include "widgets/linelayer.h"
#include "widgets/picturebox.h"
#include "board/readertexts.h"
#include "widgets/threed.h"
#include "flow/ui/accessibility.h"
#include "widgets/announcer.h"
#include "flow/ui/boardcell.h"
#include "flow/ui/keyboardplay.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace zv {

namespace {

QString contentName(CellContent content)
{
    switch (content) {
    case CellContent::Ball:
        return QCoreApplication::translate("zv::Form1", "Ball");
    case CellContent::Tube:
        return QCoreApplication::translate("zv::Form1", "Tube");
    case CellContent::Blank:
        break;
    }
    return QCoreApplication::translate("zv::Form1", "empty");
}

// Qt connects to the accessibility bus after the window may have shown: what was said before
// reached no one.
class ReaderWatch : public QAccessible::ActivationObserver
{
public:
    explicit ReaderWatch(std::function<void()> connected) : m_connected(std::move(connected))
    {
        QAccessible::installActivationObserver(this);
    }
    ~ReaderWatch() override { QAccessible::removeActivationObserver(this); }
    ReaderWatch(const ReaderWatch &) = delete;
    ReaderWatch &operator=(const ReaderWatch &) = delete;

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            m_connected();
    }

private:
    std::function<void()> m_connected;
};

bool boardEmpty(const Board &board)
{
    for (int n = 1; n <= CellCount; ++n) {
        if (!board.isEmpty(n))
            return false;
    }
    return true;
}

} // namespace

void Form1::setUpKeyboardAndReader()
{
    installAccessibility();
    markAccessibleBoard(SSFrame1);
    hideFromAccessibility(m_lines);
    hideFromAccessibility(Blank);

    SSFrame1->setFocusPolicy(Qt::TabFocus);
    SSFrame1->setAccessibleDescription(
        tr("Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that "
           "cell, B or T picks the Ball or the Tube"));
    for (PictureBox *piece : {Image1, Image2}) {
        piece->setPressable(true);
        piece->setFocusPolicy(Qt::TabFocus);
    }
    Image1->setAccessibleName(tr("Ball"));
    Image2->setAccessibleName(tr("Tube"));
    Image12->setAccessibleName(tr("Zorvane '97 logo"));
    Image13->setAccessibleName(tr("You"));
    Image14->setAccessibleName(tr("Computer"));
    lblUser->setAccessibleName(tr("Your wins"));
    lblPC->setAccessibleName(tr("Computer's wins"));
    // The panel above the status box names it.
    SSPanel5->setBuddy(txtMessage);

    // Status box, board, the pictures beside it while they are shown, New Game, Quit.
    setTabOrder(txtMessage, SSFrame1);
    setTabOrder(SSFrame1, Image1);
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, SSCommand1);
    setTabOrder(SSCommand1, SSCommand2);
    txtMessage->setFocus();

    // F10 opens the menu bar on its first menu, as on the desktop; the arrows go on from there.
    // It and Alt with a menu's letter open their menus the way that holds under a screen reader.
    m_menuKey = new QAction(this);
    m_menuKey->setObjectName(QStringLiteral("menuKey"));
    m_menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    m_menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(m_menuKey);
    connect(m_menuKey, &QAction::triggered, this, &Form1::openMenuBar);
    menuBar()->installEventFilter(this);
    for (QMenu *menu : {mnuOptions, mnuPlay, mnuHelp})
        connect(menu, &QMenu::aboutToHide, this, &Form1::menuClosed);

    m_announcer = new Announcer(this);
    m_keyboard = new KeyboardPlay(SSFrame1, m_cells, Image1, Image2, m_announcer, this);
    m_readerWatch = std::make_unique<ReaderWatch>([this] { readerConnected(); });
}

void Form1::openMenuBar()
{
    openMenuByKeys(mnuOptions);
}

void Form1::openMenuByKeys(QMenu *menu)
{
    // The way that holds while a screen reader runs is the one of Alt alone, then the arrows:
    // the menu bar takes the keyboard on its first menu, and the menu opens from there in an
    // event of its own, on its first entry. A menu opened in the very event that gives the menu
    // bar the keyboard, as Qt opens one for Alt and its letter, closes again at once under the
    // reader, which holds each key for a moment. The menu bar watches the window for Alt.
    QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &altReleased);
    QMetaObject::invokeMethod(
        this,
        [this, menu = QPointer<QMenu>(menu)] {
            QMenuBar *bar = menuBar();
            if (!menu || !bar->hasFocus())
                return;
            const QList<QAction *> titles = bar->actions();
            for (qsizetype i = 0; i < titles.size() && bar->activeAction() != menu->menuAction(); ++i) {
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &right);
            }
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &down);
        },
        Qt::QueuedConnection);
}

bool Form1::menuLetterPressed(QEvent *event)
{
    // Alt and a menu's letter reach the menu bar as its shortcut: opened the reader's way.
    const QKeySequence pressed = static_cast<QShortcutEvent *>(event)->key();
    for (QMenu *menu : {mnuOptions, mnuPlay, mnuHelp}) {
        if (QKeySequence::mnemonic(menu->title()) == pressed) {
            openMenuByKeys(menu);
            return true;
        }
    }
    return false;
}

void Form1::beforeBoardChange(BoardChange change)
{
    // The board takes the focus before the pictures go, so it never wanders to New Game first.
    if (m_keyboard && change == BoardChange::Chooser && !m_game.board().chooserVisible() && Image1->isVisible())
        m_keyboard->choiceMade();
}

void Form1::nameScoresForTheMode()
{
    // With two players the scores belong to the pieces, not to you and the computer. Renamed
    // only when the mode changed, so the reader hears of no change that is none.
    const bool two = m_game.flow().playMode() == PlayMode::TwoPlayers;
    if (two == (lblUser->accessibleName() == playtext::winsOf(Piece::Ball)))
        return;
    lblUser->setAccessibleName(two ? playtext::winsOf(Piece::Ball) : tr("Your wins"));
    lblPC->setAccessibleName(two ? playtext::winsOf(Piece::Tube) : tr("Computer's wins"));
}

void Form1::renderForReader(BoardChange change, int index)
{
    if (!m_keyboard)
        return;
    const Board &board = m_game.board();
    const GameState &state = m_game.state();
    switch (change) {
    case BoardChange::Cell: {
        BoardCell *cell = m_cells.at(static_cast<std::size_t>(index - 1));
        const bool filled = cell->contentName() == contentName(CellContent::Blank) && !board.isEmpty(index);
        cell->setContent(board.cell(index), contentName(board.cell(index)));
        // Every placement is announced, the player's own too: a reader keeps quiet about the
        // description change of the focused cell (Qt 6.4 sends it without the new text).
        if (filled) {
            const QString what = reader::placed(board.cell(index), cellName(index));
            // Two players: each move is told by its piece; whose turn is next is the status.
            if (m_game.flow().playMode() == PlayMode::TwoPlayers) {
                const Piece piece = board.holds(index, Piece::Ball) ? Piece::Ball : Piece::Tube;
                m_announcer->announce(playtext::moveOf(piece), what);
                break;
            }
            const bool mine = board.holds(index, state.UserPiece);
            // The computer opens after the toss: the toss is told first, without a turn.
            if (!m_tossStatus.isEmpty())
                tellStatus(std::exchange(m_tossStatus, {}));
            QString move = what;
            if (!mine && userToMove())
                move += QStringLiteral(". ") + reader::yourTurn();
            m_announcer->announce(mine ? reader::yourMoveTitle() : reader::computersMoveTitle(), move);
        }
        break;
    }
    case BoardChange::Marker: {
        const Line line = lineAt(index);
        // Named before the box that tells who won, as the red line shows it before the box.
        if (!board.markerVisible(line))
            break;
        if (m_game.flow().playMode() == PlayMode::TwoPlayers)
            m_announcer->announce(reader::lineTitle(),
                                  reader::lineMadeBy(line, board.holds(cellsOf(line)[0], Piece::Tube) ? Piece::Tube
                                                                                                     : Piece::Ball));
        else
            m_announcer->announce(reader::lineTitle(),
                                  reader::lineMade(line, board.holds(cellsOf(line)[0], state.UserPiece)));
        break;
    }
    case BoardChange::Chooser:
        // New Game is where a new mode begins.
        nameScoresForTheMode();
        if (board.chooserVisible())
            m_keyboard->chooserShown();
        m_tossComing = !board.chooserVisible() && state.GameOn;
        break;
    case BoardChange::Status:
        if (board.statusText().isEmpty())
            break;
        // The status that follows the choice is the toss's; a later one on the still empty
        // board (a mode chosen before the first move) is not.
        if (std::exchange(m_tossComing, false) && state.GameOn && state.MovesAllowed && !board.chooserVisible()
            && boardEmpty(board) && m_game.flow().playMode() != PlayMode::TwoPlayers) {
            // The toss: whether the computer opens is known once the click has been handled.
            m_tossStatus = board.statusText();
            QMetaObject::invokeMethod(this, &Form1::tellTossWon, Qt::QueuedConnection);
            break;
        }
        // A two-player win's status, set by the referee's pass after its box, repeats what the
        // box has just said.
        if (!(m_game.flow().playMode() == PlayMode::TwoPlayers && state.LineMade && !state.GameOn
              && m_game.referee().passRunning()))
            tellStatus(board.statusText());
        // A won game's status may come before the referee's next pass shows the new score: the
        // score is told with it, so that a record's dialog is read after both.
        tellScore(lblUser, QString::number(state.UserScore));
        tellScore(lblPC, QString::number(state.CpuScore));
        break;
    case BoardChange::Scores:
        nameScoresForTheMode();
        for (QLabel *score : {lblUser, lblPC}) {
            if (score->accessibleDescription() != score->text())
                score->setAccessibleDescription(score->text());
            tellScore(score, score->text());
        }
        break;
    case BoardChange::Timer:
        break;
    }
}

void Form1::tellScore(QLabel *score, const QString &text)
{
    // The first count is the one the window opens with, which is not news.
    const QVariant told = score->property("toldScore");
    if (told.isValid() && told.toString() == text)
        return;
    score->setProperty("toldScore", text);
    if (told.isValid())
        m_announcer->announce(score->accessibleName(), text);
}

void Form1::tellTossWon()
{
    if (m_tossStatus.isEmpty())
        return;
    QString text = m_tossStatus;
    m_tossStatus.clear();
    if (userToMove())
        text += u' ' + reader::yourTurn();
    tellStatus(text);
}

void Form1::tellStatus(const QString &text)
{
    // The status box changes its text without telling the reader (setUntoldText): this is
    // the one time it is heard, wherever the focus is. But a menu entry chosen from the status
    // box gives the focus back to it first, and the reader then reads the box with its new
    // text already: told again, it would be heard twice.
    if (m_menuClosed && txtMessage->hasFocus())
        return;
    m_announcer->announce(SSPanel5->text(), text);
}

void Form1::menuClosed()
{
    m_menuClosed = true;
    // The entry's command runs right after the menu has gone, in the same event.
    QMetaObject::invokeMethod(this, [this] { m_menuClosed = false; }, Qt::QueuedConnection);
}

bool Form1::userToMove() const
{
    const GameState &state = m_game.state();
    const Board &board = m_game.board();
    // Two players have no "you": the status box says whose turn it is.
    if (m_game.flow().playMode() == PlayMode::TwoPlayers)
        return false;
    if (!state.GameOn || !state.MovesAllowed || board.isFull())
        return false;
    // The referee sees a line at its next pass; a move that made one leaves no turn.
    for (int i = 0; i < LineCount; ++i) {
        const std::array<int, 3> cells = cellsOf(lineAt(i));
        if (!board.isEmpty(cells[0]) && board.cell(cells[0]) == board.cell(cells[1])
            && board.cell(cells[1]) == board.cell(cells[2]))
            return false;
    }
    return true;
}

void Form1::tellHowToPlayOnce()
{
    if (m_startHint != StartHint::NotTold || !m_announcer)
        return;
    m_startHint = QAccessible::isActive() ? StartHint::Heard : StartHint::ToldUnheard;
    m_announcer->announce(reader::howToPlayTitle(), reader::howToPlay());
}

void Form1::readerConnected()
{
    if (m_startHint != StartHint::ToldUnheard || !isActiveWindow())
        return;
    m_startHint = StartHint::Heard;
    m_announcer->announce(reader::howToPlayTitle(), reader::howToPlay());
}

} // namespace zv
