// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace zv {

// Lets the text caret stop blinking once the player has left the keyboard and mouse alone for
// a while, as the desktop's own text fields do, so an idle window wakes only for its two
// timers. The caret then stays shown, still; the next key, click, pointer movement over a
// window of the program or focus change starts its blinking again. It watches every window of
// the program.
class CaretRest : public QObject
{
    Q_OBJECT
public:
    // Ten seconds, as GNOME's text fields: long enough that a player reading the status text
    // still sees where the caret is, short enough that an idle game soon goes quiet.
    static constexpr int DefaultRestMs = 10000;

    explicit CaretRest(int restMs = DefaultRestMs, QObject *parent = nullptr);
    ~CaretRest() override;

    bool resting() const { return m_resting; }
    // The player's doings that end the rest and start its time again.
    static bool wakesAt(QEvent::Type type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wake();
    void rest();

    QTimer m_quiet;
    int m_flashTime;
    bool m_resting = false;
};

} // namespace zv
