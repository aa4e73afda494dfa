#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hover tips on a real desktop: resting the pointer on New Game brings a pale-yellow tip just
below and right of the pointer, the main window stays the active one, leaving the button
hides the tip, and a board cell gets none.
Usage: test_tips.py BINARY OUTDIR
"""

import sys

from desktop import Failure, layout, log, run_test
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD

# A tip is bound to come (the engine looks once a second while no tip shows): the bound only
# guards against a hang.
TIP_SECONDS = HANG_GUARD


def screen_point(point):
    return tuple(int(v + 0.5) for v in point)


def test(session, binary):
    x = session.x
    game = session.start_game(binary, "tips")
    main = x.wait_window(MAIN_TITLE)
    if not x.activate(main):
        raise Failure("the main window could not be made active")
    main = int(main)

    # Places on the main window from its layout in twips, scaled by the client width; the menu
    # bar takes what the client height leaves of the window.
    geometry = x.geometry(main)
    places = layout.Places(geometry)
    new_game = screen_point(places.centre("SSCommand1"))
    cell = screen_point(places.cell_centre(5))
    logo = screen_point(places.centre("Image12"))
    log(f"main window {main} at {geometry}; New Game at {new_game}; cell 5 at {cell}")

    def tips():
        return x.unmanaged_windows(game.pid)

    def no_tip_for(seconds):
        return x.holds(lambda: not tips(), seconds)

    def wait_tip(seconds, what):
        return x.wait(tips, seconds, what)[0]

    # Start away from the game, on the bare desktop.
    x.move_pointer(5, 5)
    if not no_tip_for(2):
        raise Failure("a tip showed with the pointer on the desktop")

    log("resting on New Game")
    x.move_pointer(*new_game)
    tip_id, tip_x, tip_y, tip_w, tip_h = wait_tip(TIP_SECONDS,
                                                  f"no tip within {TIP_SECONDS:g} s of resting on New Game")
    log(f"tip {tip_id} at {tip_x},{tip_y} {tip_w}x{tip_h}")
    print(f"screenshot: {session.screenshot('tip-on-new-game')}", flush=True)

    # Just below and right of the pointer: left 2 pixels before it, top 18 pixels below it.
    nx, ny = new_game
    if not (nx - 4 <= tip_x <= nx and ny + 16 <= tip_y <= ny + 20):
        raise Failure(f"tip at {tip_x},{tip_y}, expected near {nx - 2},{ny + 18}")
    if not (10 < tip_w < 300 and 5 < tip_h < 60):
        raise Failure(f"tip size {tip_w}x{tip_h} is not a tip's")
    # Pale yellow inside the thin border, away from the text.
    # A tip just mapped may not be painted yet.
    seen = {}

    def pale_yellow():
        seen["colour"] = x.pixel(tip_x + tip_w - 2, tip_y + tip_h - 2)
        return seen["colour"] == (255, 255, 128)

    x.wait(pale_yellow, HANG_GUARD, lambda: f"tip background is {seen['colour']}, not (255, 255, 128)")

    active = x.active_window()
    if active != main:
        raise Failure(f"the active window is {active}, not the main window {main}")

    log("resting there: the tip stays")
    x.move_pointer(nx + 3, ny + 2)
    if not x.holds(lambda: x.is_mapped(tip_id), 2):
        raise Failure("the tip went while the pointer rested on New Game")

    log("leaving for the logo")
    x.move_pointer(*logo)
    try:
        x.wait_gone(tip_id)
    except Failure:
        raise Failure("the tip did not go when the pointer left New Game") from None
    active = x.active_window()
    if active != main:
        raise Failure(f"after the tip the active window is {active}, not {main}")

    log("over board cell 5")
    x.move_pointer(*cell)
    if not no_tip_for(3):
        raise Failure("a tip showed over a board cell")
    print(f"screenshot: {session.screenshot('no-tip-on-cell')}", flush=True)

    log("back on New Game: the tip comes again")
    x.move_pointer(*new_game)
    wait_tip(TIP_SECONDS, "no tip on coming back to New Game")
    game.stop()


if __name__ == "__main__":
    sys.exit(run_test(test))
