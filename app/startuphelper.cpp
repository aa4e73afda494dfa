#include "app/startuphelper.h"

#include "board/ui/fontloader.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QImageReader>

namespace zv {

namespace {

void *prepare(void *)
{
    // Listing the formats loads every plugin; Qt keeps them, for every reader, on the main
    // thread.
    QImageReader::supportedImageFormats();
    // The connection stays open in Qt's keeping; this handle to it is let go.
    QDBusConnection::sessionBus();
    return nullptr;
}

} // namespace

StartUpHelper::StartUpHelper()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    // pthread_create says so when it cannot, where std::thread would throw.
    m_running = pthread_create(&m_helper, nullptr, prepare, nullptr) == 0;
    if (m_running)
        keepOffThisProcessor(m_helper);
}

StartUpHelper::~StartUpHelper()
{
    if (m_running)
        pthread_join(m_helper, nullptr);
}

} // namespace zv
