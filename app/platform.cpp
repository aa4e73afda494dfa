/*
 * Takes a snapshot of three environment variables, picks a platform from it in a fixed order of
 * tests, and writes an X11 or Wayland pick back to the environment for Qt to read.
 */
#include "app/platform.h"

#include <QtGlobal>

namespace zv {

namespace {

DisplayEnvironment currentDisplayEnvironment()
{
    return DisplayEnvironment{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                              qEnvironmentVariable("DISPLAY")};
}

} // namespace

Platform choosePlatform(const DisplayEnvironment &environment)
{
    // A variable set to nothing counts as unset here.
    if (!environment.qtQpaPlatform.isEmpty())
        return Platform::AsChosen;
    // Tested before Wayland, so DISPLAY=:0 with WAYLAND_DISPLAY=wayland-0 gives X11.
    if (!environment.display.isEmpty())
        return Platform::X11;
    if (!environment.waylandDisplay.isEmpty())
        return Platform::Wayland;
    return Platform::NoDisplay;
}

Platform selectPlatform()
{
    const Platform platform = choosePlatform(currentDisplayEnvironment());
    switch (platform) {
    case Platform::X11:
        // Overwrites no player's choice: X11 is returned only when the variable was empty.
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case Platform::Wayland:
        qputenv("QT_QPA_PLATFORM", "wayland");
        break;
    case Platform::AsChosen:
    case Platform::NoDisplay:
        break;
    }
    return platform;
}

} // namespace zv
