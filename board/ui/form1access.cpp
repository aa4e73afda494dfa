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

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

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

    m_keyboard = new KeyboardPlay(SSFrame1, m_cells, Image1, Image2, this);
    m_announcer = new Announcer(this);
}

void Form1::beforeBoardChange(BoardChange change)
{
    // The board takes the focus before the pictures go, so it never wanders to New Game first.
    if (m_keyboard && change == BoardChange::Chooser && !m_game.board().chooserVisible() && Image1->isVisible())
        m_keyboard->choiceMade();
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
            const bool mine = board.holds(index, m_game.state().UserPiece);
            //: %1 is the piece ("Ball" or "Tube"), %2 the cell ("Row 1, column 2").
            const QString placed = tr("%1 in %2");
            m_announcer->announce(mine ? tr("Your move") : tr("Computer's move"),
                                  placed.arg(contentName(board.cell(index)), cellName(index)));
        }
        break;
    }
    case BoardChange::Chooser:
        if (board.chooserVisible())
            m_keyboard->chooserShown();
        break;
    case BoardChange::Status:
        if (!board.statusText().isEmpty())
            m_announcer->announce(SSPanel5->text(), board.statusText());
        break;
    case BoardChange::Scores:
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
