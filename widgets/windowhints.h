// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <future>
#include <optional>

class QScreen;
class QWidget;

namespace zv {

// What the window manager may offer for a fixed-size window of ours.
enum class WindowFunctions { MoveMinimizeClose, MoveOnly };

// Window managers that read the Motif hints (openbox among them) still offer to maximize a
// fixed-size window unless its resize function is withdrawn too; Qt always leaves it in.
// Call once the window is created and before it is mapped; a no-op outside X11.
void restrictWindowFunctions(QWidget *window, WindowFunctions functions);

// A fixed-size window keeps its size whatever it is asked. Qt's own window decorations, drawn
// where a Wayland compositor leaves decorations to the client, offer to maximize even a
// fixed-size window, and a compositor that holds a client to the maximized size ends one that
// keeps its own: while such a request is on its way the window's size is let go; once maximized
// it is put back to normal and fixed again. Under X11 some window managers maximize, make full
// screen or resize a window against its fixed size (a title-bar menu, a pager's request): the
// maximized and full-screen states are taken back at once, and a size the window manager gives
// is answered with the window's own, at the place the window had at that size. Call once the
// window is created, with its fixed size.
void refuseMaximize(QWidget *window);

// The screen a main window opens on: the primary monitor; where the X server names none (two
// monitors, neither primary), the one under the pointer.
QScreen *openingScreen();

// For a window created centred by its own size (its outer corner asked for), whose frame the
// window manager has not told: asks, for the first map, that the window manager put the
// frame's centre where the window's centre would be, so that the frame is centred by its
// outer size whatever its decorations, without a move once it is seen. A window manager that
// places windows without regard to that (the tests' silent one, weston's) leaves it where it
// was created. Call from the window's first show event, before it is mapped; a no-op outside X11.
void centreFrameOnMap(QWidget *window);

// The frame the window manager will put around a window that is created but not yet mapped,
// asked with _NET_REQUEST_FRAME_EXTENTS so that the window can be placed by its outer size
// before it is first seen. The question and the wait for the answer run on a thread and an X
// connection of their own, from the moment the request is made, so the window's own set-up
// goes on while the window manager works the frame out. Nothing is asked outside X11.
class FrameExtentsRequest
{
public:
    // The window must be created, with the decorations it will be mapped with.
    explicit FrameExtentsRequest(QWidget *window);
    ~FrameExtentsRequest();

    FrameExtentsRequest(const FrameExtentsRequest &) = delete;
    FrameExtentsRequest &operator=(const FrameExtentsRequest &) = delete;

    // The frame in the window's own pixels, waiting for it if need be: nothing when the window
    // manager does not offer the request or gives no answer within a second of asking.
    std::optional<QMargins> answer();

private:
    std::future<std::optional<QMargins>> m_answer;
    double m_ratio = 1;
};

} // namespace zv
