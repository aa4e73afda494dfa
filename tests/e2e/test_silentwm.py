#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a window manager that tells no frame before it maps a window, whether it names
_NET_REQUEST_FRAME_EXTENTS among what it supports and leaves it unanswered or does not name it,
the main window opens centred by its own size where it asked to be, and stays there: it asks
for no move once it is seen, so nothing jumps. The window manager is the tests' own
(tests/e2e/silentwm.cpp), which logs every window it frames and every move asked of one.
Usage: test_silentwm.py BINARY OUTDIR
"""

import os
import re
import sys

from desktop import Failure, Session, log, run_test
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD

SETTLE_SECONDS = 2.0  # long enough for a move after the first paint


class SilentWmSession(Session):
    """The session with the tests' silent window manager instead of openbox."""

    def __init__(self, outdir=None, lists_request=False, **options):
        super().__init__(outdir, **options)
        self.lists_request = lists_request
        self.wm_log = None

    def required_tools(self):
        return [tool for tool in super().required_tools() if tool != "openbox"]

    def start_window_manager(self):
        program = os.environ.get("ZV_SILENT_WM")
        if not program or not os.access(program, os.X_OK):
            raise Failure("ZV_SILENT_WM names no program (CMake builds silentwm for this test)")
        self.wm_log = self.fresh_log("silentwm.log")
        self.spawn([program] + (["--lists-request"] if self.lists_request else []), "silentwm.log",
                   what="silentwm", ready=lambda: "ready" in self.read_log(self.wm_log))


def check(session, binary):
    x = session.x
    mode = "names the request, never answers" if session.lists_request else "does not name the request"
    game = session.start_game(binary, "game-listing" if session.lists_request else "game")
    main = int(x.wait_window(MAIN_TITLE))
    framed = x.wait(lambda: re.search(rf"^map {main} (-?\d+) (-?\d+) (\d+) (\d+)$", session.read_log(session.wm_log),
                                      re.M), HANG_GUARD, f"silentwm has not framed the main window ({mode})")
    left, top, width, height = map(int, framed.groups())
    screen_w, screen_h = x.screen_size()
    # Twice the offset, so one pixel of rounding is 2.
    dx, dy = 2 * left + width - screen_w, 2 * top + height - screen_h
    if abs(dx) > 2 or abs(dy) > 2:
        raise Failure(f"({mode}) the window was mapped at {width}x{height}+{left}+{top}, not centred by its "
                      f"own size on {screen_w}x{screen_h}")
    x.holds(lambda: game.running(), SETTLE_SECONDS)
    moves = re.findall(rf"^move {main} .*$", session.read_log(session.wm_log), re.M)
    if moves:
        raise Failure(f"({mode}) the window asked to move once it was seen: {moves}")
    if x.geometry(main)[:2] != (left, top):
        raise Failure(f"({mode}) the window stands at {x.geometry(main)[:2]}, mapped at {(left, top)}")
    log(f"{mode}: mapped centred by its own size at {width}x{height}+{left}+{top}, and stayed")
    game.stop()
    game.expect_silent()


def test(session, binary):
    check(session, binary)
    with SilentWmSession(os.path.join(session.outdir, "listing"), lists_request=True) as listing:
        check(listing, binary)


if __name__ == "__main__":
    sys.exit(run_test(test, session_class=SilentWmSession))
