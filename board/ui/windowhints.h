#pragma once

class QWidget;

namespace zv {

// What the window manager may offer for a fixed-size window of ours.
enum class WindowFunctions { MoveMinimizeClose, MoveOnly };

// Window managers that read the Motif hints (openbox among them) still offer to maximize a
// fixed-size window unless its resize function is withdrawn too; Qt always leaves it in.
// Call once the window is created and before it is mapped; a no-op outside X11.
void restrictWindowFunctions(QWidget *window, WindowFunctions functions);

} // namespace zv
