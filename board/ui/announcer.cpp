/*
 * Tells the screen reader short messages by making an Announcement for each and raising an
 * ObjectShow event on it. When Qt asks for that object's interface, the installed factory wraps it
 * in an AnnouncementAccessible. The parent chain of message, announcer and window gives the
 * message its place in the accessible tree, so an Announcer needs the window as its QObject
 * parent.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace zv {

namespace {
// A reader reads a message soon after it appears; older ones are let go.
constexpr std::size_t KeptMessages = 8;

// One announced message: a notification named by where it comes from, the message as its
// description. It sits under the window whose announcer holds it.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcement *message) : QAccessibleObject(message) {}

    Announcement *message() const { return static_cast<Announcement *>(object()); }

    QAccessibleInterface *parent() const override
    {
        // Steps over the announcer, for which this factory makes no interface, to the window. The
        // result is null when the announcer has no parent.
        QObject *announcer = object()->parent();
        QObject *window = announcer ? announcer->parent() : nullptr;
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return message()->title();
        case QAccessible::Description:
            return message()->text();
        default:
            return {};
        }
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *message = qobject_cast<Announcement *>(object))
        return new AnnouncementAccessible(message);
    // Null tells Qt that this factory does not handle the object, so it tries the others.
    return nullptr;
}

} // namespace

Announcement::Announcement(const QString &title, const QString &text, QObject *parent)
    : QObject(parent), m_title(title), m_text(text)
{
    setObjectName(QStringLiteral("announcement"));
}

Announcer::Announcer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("announcer"));
    // A static initialiser runs once, so further announcers do not install the factory again.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
}

void Announcer::announce(const QString &title, const QString &text)
{
    auto *message = new Announcement(title, text, this);
    m_recent.push_back(message);
    ++m_count;
    // The ninth message pushes out the first. A pointer from latest() therefore dies once eight
    // more messages have been told.
    if (m_recent.size() > KeptMessages) {
        delete m_recent.front();
        m_recent.pop_front();
    }
    // Raised last, so that a reader asking back during the event finds the message complete and
    // latest() already returning it.
    QAccessibleEvent shown(message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zv
