#include "app/sessionbus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace zv {

namespace {

void *connect(void *)
{
    // The connection stays open in Qt's keeping; this handle to it is let go.
    QDBusConnection::sessionBus();
    return nullptr;
}

} // namespace

SessionBusOpener::SessionBusOpener()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    // pthread_create says so when it cannot, where std::thread would throw.
    m_running = pthread_create(&m_helper, nullptr, connect, nullptr) == 0;
}

SessionBusOpener::~SessionBusOpener()
{
    if (m_running)
        pthread_join(m_helper, nullptr);
}

} // namespace zv
