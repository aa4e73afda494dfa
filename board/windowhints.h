#pragma once

class QWidget;

namespace zv {

// Window managers that read the Motif hints (openbox among them) still offer to maximize a
// fixed-size window unless the resize function is withdrawn too. Call once the window is
// created and before it is mapped; a no-op outside X11.
void withdrawMaximize(QWidget *window);

} // namespace zv
