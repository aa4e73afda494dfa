# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland desktop for one test: weston on its X11 back-end as the only client of the
session's Xvfb, instead of openbox, with XWayland, so that xdotool moving Xvfb's pointer moves
weston's, and X clients of weston's XWayland and native Wayland clients meet one compositor.

    from desktop.weston import WestonSession
    sys.exit(run_test(test, session_class=WestonSession))
    session.socket     # the WAYLAND_DISPLAY of weston's socket in the session's runtime folder
    session.xwayland   # the DISPLAY of weston's XWayland server
    session.client_env(native)   # both for an XWayland client; only the Wayland one for native

weston's output covers the top left OUTPUT of Xvfb's screen; on the strip it leaves free the
pointer is outside weston's window. Programs see no QT_QPA_PLATFORM: they choose themselves.
"""

import os
import re

from .session import Session
from .x import HANG_GUARD

SCREEN = (1280, 1024)
OUTPUT = (1200, 960)


class WestonSession(Session):
    """The session's Xvfb with weston as its only client and compositor, instead of openbox;
    weston's XWayland server is a second X display inside it."""

    def __init__(self, outdir=None, **options):
        options.setdefault("screen", SCREEN)
        super().__init__(outdir, **options)
        self.socket = None
        self.xwayland = None

    def required_tools(self):
        # weston stands in for openbox.
        tools = [tool for tool in super().required_tools() if tool not in ("openbox", "wmctrl")]
        return tools + ["weston", "Xwayland"]

    def environment(self):
        env = super().environment()
        # The game chooses its platform itself, as on a player's desktop.
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def start_window_manager(self):
        self.socket = f"wayland-zv-{self.token[:8]}"
        # The log of an earlier run would announce an XWayland display that is gone.
        log_path = self.fresh_log("weston.log")

        def serving():
            if not os.path.exists(os.path.join(self.runtime, self.socket)):
                return False
            found = re.search(r"xserver listening on display (:\d+)", self.read_log(log_path))
            if found:
                self.xwayland = found.group(1)
            return bool(found)

        self.spawn(["weston", "--backend=x11-backend.so", "--xwayland", "--no-config", f"--socket={self.socket}",
                    f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", "--idle-time=0"],
                   "weston.log", what=f"weston on {self.display}", ready=serving, timeout=2 * HANG_GUARD)

    def client_env(self, native):
        """Both displays for the XWayland client; only the Wayland one for the native client."""
        return {"WAYLAND_DISPLAY": self.socket, "DISPLAY": "" if native else self.xwayland}
