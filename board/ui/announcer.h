#pragma once

#include <QObject>
#include <QString>

namespace zv {

// Says a short message through the screen reader without moving the focus: a notification
// object that "shows" each new message. A reader speaks a notification as it appears, while
// it keeps quiet about text changes in controls away from the focus.
class Announcer : public QObject
{
    Q_OBJECT
public:
    explicit Announcer(QObject *parent = nullptr);

    // title names where the message comes from ("Status Messages:"), text is the message.
    void announce(const QString &title, const QString &text);
    const QString &title() const { return m_title; }
    const QString &text() const { return m_text; }
    int count() const { return m_count; }

private:
    QString m_title;
    QString m_text;
    int m_count = 0;
};

} // namespace zv
