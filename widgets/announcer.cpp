// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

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
    return nullptr;
}

// The parts of one command's messages as one text: the first as it is, each further one after
// its title, as a reader would have said it ("Ball in Row 1, column 1. Computer's move: ...").
QString joined(const QList<std::pair<QString, QString>> &messages)
{
    QString text;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const auto &[title, said] = messages.at(i);
        QString part = said;
        if (i > 0 && !title.isEmpty())
            part = title + (title.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) + said;
        if (!text.isEmpty())
            text += QLatin1String(text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?') ? " " : ". ");
        text += part;
    }
    return text;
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
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
}

Announcer::~Announcer()
{
    if (m_batches > 0)
        QCoreApplication::instance()->removeEventFilter(this);
}

void Announcer::announce(const QString &title, const QString &text)
{
    if (m_batches > 0) {
        m_kept.append({title, text});
        return;
    }
    tell(title, text);
}

Announcer::Batch::Batch(Announcer *announcer) : m_announcer(announcer)
{
    if (m_announcer)
        m_announcer->open();
}

Announcer::Batch::~Batch()
{
    if (m_announcer)
        m_announcer->close();
}

void Announcer::open()
{
    // A window that opens meanwhile (a box, a dialog) is read as it opens: what was kept is
    // told before it.
    if (m_batches++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

void Announcer::close()
{
    if (--m_batches > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    tellKept();
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !m_kept.isEmpty() && watched->isWidgetType()) {
        const auto *window = static_cast<QWidget *>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && type != Qt::ToolTip && type != Qt::Popup)
            tellKept();
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::tellKept()
{
    if (m_kept.isEmpty())
        return;
    const QList<std::pair<QString, QString>> kept = std::exchange(m_kept, {});
    tell(kept.first().first, joined(kept));
}

void Announcer::tell(const QString &title, const QString &text)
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
