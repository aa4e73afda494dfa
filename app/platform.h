// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zv {

// The windowing platform the game runs on.
enum class Platform {
    AsChosen,  // QT_QPA_PLATFORM names one: the player's choice stands
    X11,       // an X server, XWayland included
    Wayland,   // a Wayland compositor, as a native client
    NoDisplay, // neither variable names a display
};

// What the choice depends on: the environment variables of the same names.
struct DisplayEnvironment
{
    QString qtQpaPlatform;
    QString waylandDisplay;
    QString display;
    QString displayOption; // the command line's -display, an X display as it is for Qt
};

// A Wayland session that also offers XWayland runs the game through XWayland: there the window
// stands centred and the tips are placed on the screen, neither of which a Wayland client may do.
Platform choosePlatform(const DisplayEnvironment &environment);

// Chooses from the process's environment and the -display given on the command line, and makes
// Qt follow the choice (QT_QPA_PLATFORM); call it before the application object is made.
// Nothing is set for AsChosen and NoDisplay.
Platform selectPlatform(const QString &displayOption = QString());

// The value of one of Qt's options, as its own parser reads it ("-name value" or "--name value").
QString qtOptionValue(int argc, char *argv[], const char *name);

} // namespace zv
