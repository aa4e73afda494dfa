#pragma once

#include <QByteArray>

namespace zv {

// What the session tells about the display, read from the environment.
struct DisplaySession
{
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the user's own choice wins
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY: set when XWayland is there
};

// The hover tips ask where the pointer is and what lies under it anywhere on the screen. A
// Wayland compositor tells a program only about its own surfaces, so on a Wayland desktop
// with XWayland the game runs on X11, unless the user chose a platform. Empty: keep Qt's own
// choice.
QByteArray platformForTips(const DisplaySession &session);

// Reads the session from the environment and sets QT_QPA_PLATFORM when it must change.
// Call before the application object is made.
void choosePlatformForTips();

} // namespace zv
