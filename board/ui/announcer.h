#pragma once

#include <QObject>
#include <QString>

#include <deque>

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
// quiet about text changes in controls away from the focus. Several messages can come from one
// click (the coin toss, then the computer's opening move), so each gets its own notification.
class Announcer : public QObject
{
    Q_OBJECT
public:
    explicit Announcer(QObject *parent = nullptr);

    // title names where the message comes from ("Status Messages:"), text is the message.
    void announce(const QString &title, const QString &text);

    // The last message, or null before the first; and how many were told.
    Announcement *latest() const { return m_recent.empty() ? nullptr : m_recent.back(); }
    int count() const { return m_count; }

private:
    std::deque<Announcement *> m_recent;
    int m_count = 0;
};

} // namespace zv
