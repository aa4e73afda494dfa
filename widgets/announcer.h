// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <utility>

namespace zv {

// One message told to the screen reader: where it comes from and what it says, fixed for its
// life, so that a reader that looks at it late still reads what was said then.
class Announcement : public QObject
{
    Q_OBJECT
public:
    Announcement(const QString &title, const QString &text, QObject *parent);

    const QString &title() const { return m_title; }
    const QString &text() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};

// Says short messages through the screen reader without moving the focus: each message is a
// notification that appears. A reader speaks a notification as it appears, while it keeps
// quiet about text changes in controls away from the focus. A reader calls every notification
// one by its role, so what one command tells (a move, the computer's reply and the turn) is
// kept while its Batch is open and told as one message as it closes, or as a window opens
// meanwhile (the line made before the box that names the winner).
class Announcer : public QObject
{
    Q_OBJECT
public:
    explicit Announcer(QObject *parent = nullptr);
    ~Announcer() override;

    // title names where the message comes from ("Status Messages:"), text is the message.
    void announce(const QString &title, const QString &text);

    // Open for one command or key; batches nest, and the outermost tells what they kept.
    class Batch
    {
    public:
        explicit Batch(Announcer *announcer);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        // A command may end the window that holds the announcer.
        QPointer<Announcer> m_announcer;
    };

    // The last message, or null before the first; and how many were told.
    Announcement *latest() const { return m_recent.empty() ? nullptr : m_recent.back(); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();
    void close();
    void tellKept();
    void tell(const QString &title, const QString &text);

    std::deque<Announcement *> m_recent;
    int m_count = 0;
    int m_batches = 0;
    QList<std::pair<QString, QString>> m_kept;
};

} // namespace zv
