// The main window's keyboard play and what it tells the screen reader. Everything here is a
// second way into the same controls the mouse uses; none of it changes what a click does.

#include "form1.h"

#include "board/keyboardcursor.h"
#include "board/ui/accessibility.h"
#include "board/ui/announcer.h"
#include "board/ui/boardcell.h"
#include "board/ui/keyboardplay.h"
#include "board/ui/linelayer.h"
#include "board/ui/picturebox.h"
#include "board/ui/threed.h"

#include <QLabel>
#include <QLineEdit>

namespace zv {

namespace {

QString contentName(CellContent content)
{
    switch (content) {
    case CellContent::Ball:
        return QStringLiteral("Ball");
    case CellContent::Tube:
        return QStringLiteral("Tube");
    case CellContent::Blank:
        break;
    }
    return QStringLiteral("empty");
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
        QStringLiteral("Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that "
                       "cell, B or T picks the Ball or the Tube"));
    for (PictureBox *piece : {Image1, Image2}) {
        piece->setPressable(true);
        piece->setFocusPolicy(Qt::TabFocus);
    }
    Image1->setAccessibleName(QStringLiteral("Ball"));
    Image2->setAccessibleName(QStringLiteral("Tube"));
    Image12->setAccessibleName(QStringLiteral("Zorvane '97 logo"));
    Image13->setAccessibleName(QStringLiteral("You"));
    Image14->setAccessibleName(QStringLiteral("Computer"));
    lblUser->setAccessibleName(QStringLiteral("Your wins"));
    lblPC->setAccessibleName(QStringLiteral("Computer's wins"));
    // The panel above the status box names it.
    SSPanel5->setBuddy(txtMessage);

    // Status box, board, the pictures beside it while they are shown, New Game, Quit.
    setTabOrder(txtMessage, SSFrame1);
    setTabOrder(SSFrame1, Image1);
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, SSCommand1);
    setTabOrder(SSCommand1, SSCommand2);
    txtMessage->setFocus();

    m_keyboard = new KeyboardPlay(SSFrame1, m_cells, Image1, Image2, this);
    m_announcer = new Announcer(this);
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
    lblUser->setAccessibleName(two ? playtext::winsOf(Piece::Ball) : QStringLiteral("Your wins"));
    lblPC->setAccessibleName(two ? playtext::winsOf(Piece::Tube) : QStringLiteral("Computer's wins"));
}

void Form1::renderForReader(BoardChange change, int index)
{
    if (!m_keyboard)
        return;
    const Board &board = m_game.board();
    switch (change) {
    case BoardChange::Cell: {
        BoardCell *cell = m_cells.at(static_cast<std::size_t>(index - 1));
        const bool filled = cell->contentName() == contentName(CellContent::Blank) && !board.isEmpty(index);
        cell->setContentName(contentName(board.cell(index)));
        // Every placement is announced, the player's own too: a reader keeps quiet about the
        // description change of the focused cell (Qt 6.4 sends it without the new text).
        if (filled) {
            const QString what = contentName(board.cell(index)) + QStringLiteral(" in ") + cellName(index);
            if (m_game.flow().playMode() == PlayMode::TwoPlayers) {
                const Piece piece = board.holds(index, Piece::Ball) ? Piece::Ball : Piece::Tube;
                m_announcer->announce(playtext::moveOf(piece), what);
                break;
            }
            const bool mine = board.holds(index, m_game.state().UserPiece);
            m_announcer->announce(mine ? QStringLiteral("Your move") : QStringLiteral("Computer's move"), what);
        }
        break;
    }
    case BoardChange::Chooser:
        // New Game is where a new mode begins.
        nameScoresForTheMode();
        if (board.chooserVisible())
            m_keyboard->chooserShown();
        break;
    case BoardChange::Status:
        if (!board.statusText().isEmpty())
            m_announcer->announce(SSPanel5->text(), board.statusText());
        break;
    case BoardChange::Scores:
        nameScoresForTheMode();
        for (QLabel *score : {lblUser, lblPC}) {
            if (score->accessibleDescription() == score->text())
                continue;
            const bool first = score->accessibleDescription().isEmpty();
            score->setAccessibleDescription(score->text());
            if (!first)
                m_announcer->announce(score->accessibleName(), score->text());
        }
        break;
    case BoardChange::Marker:
    case BoardChange::Timer:
        break;
    }
}

} // namespace zv
