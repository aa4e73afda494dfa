#pragma once

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace zv {

// What the window manager may offer for a fixed-size window of ours.
enum class WindowFunctions { MoveMinimizeClose, MoveOnly };

// Window managers that read the Motif hints (openbox among them) still offer to maximize a
// fixed-size window unless its resize function is withdrawn too; Qt always leaves it in.
// Call once the window is created and before it is mapped; a no-op outside X11.
void restrictWindowFunctions(QWidget *window, WindowFunctions functions);

// Qt's own window decorations, drawn where a Wayland compositor leaves decorations to the
// client, offer to maximize even a fixed-size window, and a compositor that holds a client to
// the maximized size ends one that keeps its own. While such a request is on its way the
// window's size is let go; once maximized it is put back to normal and fixed again.
// Call once the window is created; a no-op outside Wayland.
void refuseMaximize(QWidget *window);

// The frame the window manager will put around a window that is created but not yet mapped,
// in the window's own pixels; asked with _NET_REQUEST_FRAME_EXTENTS, so that the window can be
// placed by its outer size before it is first seen. Nothing outside X11, or when the window
// manager does not offer or give the answer within a second. The window manager takes a while
// to answer: meanwhile, when given, runs once while the question is out (or at once when there
// is nothing to ask), so that the wait overlaps work the window needs anyway.
std::optional<QMargins> requestFrameExtents(QWidget *window, const std::function<void()> &meanwhile = {});

} // namespace zv
