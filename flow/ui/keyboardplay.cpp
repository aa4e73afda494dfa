// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardplay.h"

#include "widgets/announcer.h"
#include "widgets/focusmark.h"
#include "widgets/latinkey.h"
#include "board/readertexts.h"
#include "flow/ui/boardcell.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace zv {

KeyboardPlay::KeyboardPlay(QWidget *board, const std::array<BoardCell *, 9> &cells, PictureBox *ball,
                           PictureBox *tube, Announcer *announcer, QObject *parent)
    : QObject(parent), m_board(board), m_cells(cells), m_ball(ball), m_tube(tube), m_announcer(announcer)
{
    setObjectName(QStringLiteral("keyboardPlay"));
    // Whether the keyboard is in use is a matter of the whole program: a key anywhere (Ctrl+N in
    // the status box, Space on New Game) brings the marks, a mouse press anywhere takes them away.
    QCoreApplication::instance()->installEventFilter(this);
    cell(m_cursor.cell())->setCursorHere(true);
}

void KeyboardPlay::chooserShown()
{
    m_ball->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::choiceMade()
{
    m_board->setFocus(Qt::OtherFocusReason);
}

bool KeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!m_keyboardInUse) {
            m_keyboardInUse = true;
            setKeyboardInUse(true);
            renderMarks();
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        // What the key's move makes the game tell comes after the focus the key gives.
        // A key the pictures leave alone bubbles up to the frame; only the board's own are board keys.
        if (watched == m_board && m_board->hasFocus()) {
            const Announcer::Batch told(m_announcer);
            return boardKeyPressed(boardKey(key->key(), key->modifiers(), latinKeyOf(*key)));
        }
        if (watched == m_ball || watched == m_tube) {
            const Announcer::Batch told(m_announcer);
            return chooserKeyPressed(static_cast<PictureBox *>(watched),
                                     chooserKey(key->key(), key->modifiers(), latinKeyOf(*key)));
        }
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == m_board || watched == m_ball || watched == m_tube)
            renderMarks();
        if (watched == m_board && event->type() == QEvent::FocusIn) {
            // The frame's own focus report comes after this event; the cell's must follow it.
            QMetaObject::invokeMethod(this, &KeyboardPlay::tellCursorFocus, Qt::QueuedConnection);
        }
        return false;
    case QEvent::MouseButtonPress:
        if (m_keyboardInUse) {
            m_keyboardInUse = false;
            setKeyboardInUse(false);
            renderMarks();
        }
        return false;
    default:
        return false;
    }
}

bool KeyboardPlay::boardKeyPressed(const KeyCommand &command)
{
    switch (command.kind) {
    case KeyCommand::Move: {
        KeyboardCursor next = m_cursor;
        if (next.move(command.direction)) {
            moveCursorTo(next.cell());
        } else if (m_announcer) {
            // The focus stays where it was, which a reader does not repeat: the key was taken.
            m_announcer->announce(cellName(m_cursor.cell()), reader::boardEdge());
        }
        return true;
    }
    case KeyCommand::PressCursor:
        cell(m_cursor.cell())->press();
        return true;
    case KeyCommand::PressCell: {
        BoardCell *target = cell(command.cell);
        const bool couldTake = target->isEnabled();
        target->press();
        // Only a move that was played takes the cursor along; a key that did nothing moves nothing.
        // The played cell takes the focus, so that the next arrow is heard from there; the
        // move and the computer's reply are told after it, as the key's batch closes.
        if (couldTake && !target->isEnabled())
            moveCursorTo(command.cell);
        return true;
    }
    case KeyCommand::PickBall:
    case KeyCommand::PickTube:
        return pick(command);
    case KeyCommand::PressFocused:
    case KeyCommand::None:
        break;
    }
    return false;
}

bool KeyboardPlay::chooserKeyPressed(PictureBox *picture, const KeyCommand &command)
{
    if (command.kind == KeyCommand::PressFocused) {
        picture->press();
        return true;
    }
    return pick(command);
}

bool KeyboardPlay::pick(const KeyCommand &command)
{
    // The piece keys pick the same from the board as from the chooser: the picture's own press, which
    // does nothing while the chooser is hidden.
    switch (command.kind) {
    case KeyCommand::PickBall:
        m_ball->press();
        return true;
    case KeyCommand::PickTube:
        m_tube->press();
        return true;
    default:
        return false;
    }
}

void KeyboardPlay::moveCursorTo(int n)
{
    BoardCell *before = cell(m_cursor.cell());
    m_cursor.moveTo(n);
    BoardCell *after = cell(m_cursor.cell());
    if (before == after)
        return;
    before->setCursorHere(false);
    after->setCursorHere(true);
    renderMarks();
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent left(before, selected);
    QAccessible::updateAccessibility(&left);
    QAccessibleStateChangeEvent arrived(after, selected);
    QAccessible::updateAccessibility(&arrived);
    tellCursorFocus();
}

void KeyboardPlay::renderMarks()
{
    const bool boardFocused = m_board->hasFocus();
    for (BoardCell *c : m_cells)
        c->setKeyMarked(m_keyboardInUse && boardFocused && c->cursorHere());
    m_ball->setKeyMarked(m_keyboardInUse && m_ball->hasFocus());
    m_tube->setKeyMarked(m_keyboardInUse && m_tube->hasFocus());
}

void KeyboardPlay::tellCursorFocus()
{
    if (!m_board->hasFocus())
        return;
    QAccessibleEvent focus(cell(m_cursor.cell()), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace zv
