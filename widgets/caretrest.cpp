// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caretrest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace zv {

CaretRest::CaretRest(int restMs, QObject *parent)
    : QObject(parent), m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(restMs);
    connect(&m_quiet, &QTimer::timeout, this, &CaretRest::rest);
    QCoreApplication::instance()->installEventFilter(this);
    // Where the desktop does not blink the caret at all there is nothing to rest.
    if (m_flashTime > 0)
        m_quiet.start();
}

CaretRest::~CaretRest()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (m_resting)
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

bool CaretRest::wakesAt(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event)
{
    if (wakesAt(event->type()))
        wake();
    return QObject::eventFilter(watched, event);
}

void CaretRest::wake()
{
    // Text fields follow the flash time as it changes: a flash time of 0 shows the caret
    // steadily, the desktop's own value blinks it again.
    if (m_resting) {
        m_resting = false;
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
    }
    if (m_flashTime > 0)
        m_quiet.start();
}

void CaretRest::rest()
{
    m_resting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

} // namespace zv
