/*
 * Sets Qt's platform from four environment variables; the decision itself works only on the values
 * passed in.
 */
#include "tips/platformchoice.h"

#include <QtGlobal>

namespace zv {

QByteArray platformForTips(const DisplaySession &session)
{
    if (!session.chosenPlatform.isEmpty() || session.x11Display.isEmpty())
        return {};
    // Either sign is enough: with WAYLAND_DISPLAY unset, an XDG_SESSION_TYPE of "Wayland" still
    // gives xcb, as case is ignored.
    const bool wayland = !session.waylandDisplay.isEmpty()
                         || session.sessionType.compare("wayland", Qt::CaseInsensitive) == 0;
    return wayland ? QByteArrayLiteral("xcb") : QByteArray();
}

void choosePlatformForTips()
{
    const DisplaySession session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                 qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")};
    const QByteArray platform = platformForTips(session);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace zv
