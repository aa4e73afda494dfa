#include "announcer.h"

#include <QAccessible>

namespace zv {

Announcer::Announcer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::announce(const QString &title, const QString &text)
{
    m_title = title;
    m_text = text;
    ++m_count;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zv
