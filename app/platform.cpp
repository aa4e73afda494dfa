// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace zv {

namespace {

DisplayEnvironment currentDisplayEnvironment(const QString &displayOption)
{
    return DisplayEnvironment{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                              qEnvironmentVariable("DISPLAY"), displayOption};
}

} // namespace

Platform choosePlatform(const DisplayEnvironment &environment)
{
    if (!environment.qtQpaPlatform.isEmpty())
        return Platform::AsChosen;
    if (!environment.display.isEmpty() || !environment.displayOption.isEmpty())
        return Platform::X11;
    if (!environment.waylandDisplay.isEmpty())
        return Platform::Wayland;
    return Platform::NoDisplay;
}

Platform selectPlatform(const QString &displayOption)
{
    const Platform platform = choosePlatform(currentDisplayEnvironment(displayOption));
    switch (platform) {
    case Platform::X11:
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

QString qtOptionValue(int argc, char *argv[], const char *name)
{
    const QByteArray single = QByteArray("-") + name;
    const QByteArray dashed = QByteArray("--") + name;
    for (int i = 1; i + 1 < argc; ++i) {
        if (single == argv[i] || dashed == argv[i])
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

} // namespace zv
