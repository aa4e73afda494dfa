#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a desktop's global menu the menu bar stays in the window, where the window's layout has
it: with a menu registrar of our own (menuregistrar.cpp) on the session bus, the main window
still has its menu bar above the board, the menu opens there by its key, and the game hands no
menu to the registrar.
Usage: test_globalmenu.py BINARY OUTDIR (the registrar comes in ZV_MENU_REGISTRAR)
"""

import os
import sys

from desktop import Failure, Skip, log, run_test
from desktop.layout import Places
from desktop.titles import GIVE_UP, MAIN_TITLE
from desktop.x import HANG_GUARD



def test(session, binary):
    helper = os.environ.get("ZV_MENU_REGISTRAR")
    if not helper or not os.access(helper, os.X_OK):
        raise Skip("ZV_MENU_REGISTRAR names no menu registrar to run")
    registrar_log = session.fresh_log("menuregistrar.log")

    def registrar_says():
        return session.read_log(registrar_log)

    def registrations():
        # Line by line: Qt or the bus library may warn in the same log.
        return [line for line in registrar_says().splitlines() if line.startswith("registered window ")]
    session.spawn([helper], os.path.basename(registrar_log), ready=lambda: "ready" in registrar_says().splitlines(),
                  what="the menu registrar")

    x = session.x
    game = session.start_game(binary, "globalmenu", cwd=session.fresh_folder())
    main = x.wait_window(MAIN_TITLE)
    places = Places(x.geometry(main))
    if not places.plausible():
        raise Failure(f"main window {places.geometry}: no menu bar above the board under a global menu")
    # A program hands its menu over once its window is shown; give it the time to.
    if not x.holds(lambda: not registrations(), 1.5):
        raise Failure(f"the game handed its menu to the global menu: {registrations()!r}")
    # The menu is the window's own: its key opens it under the menu bar, and Exit asks the
    # close confirmation.
    x.move_pointer(*places.resting_place())  # where no tip comes up to be taken for the menu
    x.key(main, "alt+o")
    popups = x.wait(lambda: x.unmanaged_windows(game.pid), HANG_GUARD, "Alt+O opens no Options menu")
    _, left, top, _, _ = popups[0]
    wx, wy, ww, _ = places.geometry
    if not (wx <= left < wx + ww and wy < top <= wy + places.menu_bar + 4):
        raise Failure(f"the Options menu opens at +{left}+{top}, not under the menu bar of {places.geometry}")
    # The open menu has the keyboard; making the window active again would close it.
    x.run(["xdotool", "key", "x"])
    box = x.wait_window(GIVE_UP)
    x.answer(box, "y")
    if game.wait_exit() != 0:
        raise Failure("Yes did not end the game cleanly")
    game.expect_silent()
    log(f"menu bar in the window ({places.geometry}), nothing handed to the registrar")


if __name__ == "__main__":
    sys.exit(run_test(test))
