#include "announcer.h"

#include <QAccessible>

namespace zv {

namespace {
// A reader reads a message soon after it appears; older ones are let go.
constexpr std::size_t KeptMessages = 8;
} // namespace

Announcement::Announcement(const QString &title, const QString &text, QObject *parent)
    : QObject(parent), m_title(title), m_text(text)
{
    setObjectName(QStringLiteral("announcement"));
}

Announcer::Announcer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::announce(const QString &title, const QString &text)
{
    auto *message = new Announcement(title, text, this);
    m_recent.push_back(message);
    ++m_count;
    if (m_recent.size() > KeptMessages) {
        delete m_recent.front();
        m_recent.pop_front();
    }
    QAccessibleEvent shown(message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zv
