#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real main window under a window manager: it maps centred by its outer size, keeps the
twips layout at 96 DPI, cannot be maximized or resized, and every way of closing it asks
"Give up" first: No keeps the game running, Yes ends it with status 0 and nothing left over.
Usage: test_mainwindow.py BINARY OUTDIR
"""

import sys

from desktop import Failure, layout, log, processes_of, run_test
from desktop.image import column_run, row_run
from desktop.titles import GIVE_UP, MAIN_TITLE

TEAL = (0, 128, 128)


def test(session, binary):
    x = session.x
    client_width, board_height = layout.client_size()

    game = session.start_game(binary, "mainwindow")
    main = x.wait_window(MAIN_TITLE)
    log(f"main window {main}")

    # Centred by the outer size, decorations included. The window centres itself again once it
    # knows its decorations, so wait until the place settles.
    screen_w, screen_h = x.screen_size()
    (cx, cy, w, h), (fl, fr, ft, fb) = x.wait_centred(main, 1)
    log(f"outer {w + fl + fr}x{h + ft + fb} at {cx - fl},{cy - ft} on {screen_w}x{screen_h}: centred")

    # The client area in twips at 15 twips per pixel below the menu bar.
    menu_bar = h - board_height
    if w != client_width:
        raise Failure(f"client width {w}, expected {client_width}")
    if not 12 <= menu_bar <= 40:
        raise Failure(f"client height {h} leaves {menu_bar} px for the menu bar above the {board_height} px board")

    # The board frame starts right below the menu bar: the teal grid line Line1 is where the
    # twips put it.
    line1 = next(g for g in layout.GRID_LINES if g.name == "Line1")
    line3 = next(g for g in layout.GRID_LINES if g.name == "Line3")
    frame_x, frame_y, _, _ = layout.pixels("SSFrame1")
    line_x = frame_x + layout.px(line1.x1)
    image = x.screenshot()
    found = column_run(image, cx + line_x, cy, cy + h - 1, TEAL)
    if not found:
        raise Failure(f"no teal grid line on screen column {cx + line_x}")
    top, bottom = found
    mid = (top + bottom) // 2 - cy
    expected = menu_bar + frame_y + (layout.px(line1.y1) + layout.px(line1.y2)) // 2
    if not expected - 2 <= mid <= expected + 2:
        raise Failure(f"Line1 runs from client y {top - cy} to {bottom - cy}: its middle {mid}, expected {expected}")
    # A row inside Line1's run, above the first horizontal line.
    row = cy + menu_bar + frame_y + (layout.px(line1.y1) + layout.px(line3.y1)) // 2
    found = row_run(image, row, cx + line_x - 60, cx + line_x + 60, TEAL)
    if not found:
        raise Failure(f"no teal grid line on screen row {row}")
    left, right = found
    mid2 = left + right - 2 * cx
    if not 2 * line_x - 3 <= mid2 <= 2 * line_x + 3:
        raise Failure(f"Line1 is {left - cx} to {right - cx} wide at client x, expected around {line_x}")
    log(f"client {w}x{h}: menu bar {menu_bar} px, Line1 where its twips put it")

    log(f"screenshot {session.screenshot('mainwindow-96dpi')}")
    try:
        session.screenshot("mainwindow-96dpi-window", main)
    except Failure as failure:
        log(f"(no window screenshot: {failure})")

    # Fixed size, and no maximizing: the window manager offers neither action and refuses both.
    actions = x.prop(main, "_NET_WM_ALLOWED_ACTIONS")
    if "_NET_WM_ACTION_CLOSE" not in actions or "_NET_WM_ACTION_MINIMIZE" not in actions:
        raise Failure(f"allowed actions lack close or minimize: {actions}")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"):
        if action in actions:
            raise Failure(f"the window manager allows {action}: {actions}")
    hints = x.prop(main, "WM_NORMAL_HINTS")
    if f"minimum size: {w} by {h}" not in hints or f"maximum size: {w} by {h}" not in hints:
        raise Failure(f"size hints do not fix the size at {w}x{h}: {hints}")
    x.run(["wmctrl", "-i", "-r", main, "-b", "add,maximized_vert,maximized_horz"], check=False)
    # Openbox maximizes on a double click on the title bar.
    x.double_click(cx + w // 2, cy - ft // 2)

    def unchanged():
        return x.geometry(main)[2:] == (w, h) and "MAXIMIZED" not in x.prop(main, "_NET_WM_STATE")

    x.holds(unchanged, 0.5)
    _, _, w2, h2 = x.geometry(main)
    if (w2, h2) != (w, h):
        raise Failure(f"maximizing changed the client area from {w}x{h} to {w2}x{h2}")
    if "MAXIMIZED" in x.prop(main, "_NET_WM_STATE"):
        raise Failure("the window is maximized")
    x.move_pointer_away()

    places = layout.Places((cx, cy, w, h))

    def ask_and_answer(how, key, command):
        """`command` asks to close the window; "Give up" must show and take `key`."""
        command()
        box = x.wait_window(GIVE_UP, absent_ok=True)
        if box is None:
            raise Failure(f"{how} showed no window titled 'Give up'")
        try:
            x.answer(box, key)
        except Failure as failure:
            raise Failure(f"the 'Give up' box after {how} does not take '{key}': {failure}") from None

    def still_running(how):
        x.holds(lambda: game.running() and x.is_mapped(main), 0.5)
        if not game.running():
            raise Failure(f"the game ended after No to 'Give up' ({how})")
        if not x.is_mapped(main):
            raise Failure(f"the main window went away after No to 'Give up' ({how})")
        if x.find_windows(GIVE_UP):
            raise Failure(f"a second 'Give up' box after {how}")
        log(f"No after {how}: still running")

    def ctrl_x_in_status_box():
        x.click(*places.centre("txtMessage"))
        x.key(main, "ctrl+x")

    def quit_button():
        x.click(*places.centre("SSCommand2"))
        x.move_pointer_away()

    ask_and_answer("wmctrl -c", "n", lambda: x.close(main))
    still_running("wmctrl -c")
    ask_and_answer("Alt+F4", "n", lambda: x.key(main, "alt+F4"))
    still_running("Alt+F4")
    ask_and_answer("Ctrl+X", "alt+n", lambda: x.key(main, "ctrl+x"))
    still_running("Ctrl+X")
    # The status box claims Ctrl+X for cutting text; Exit must still win there. Return answers
    # the default button, which is No.
    ask_and_answer("Ctrl+X in the status box", "Return", ctrl_x_in_status_box)
    still_running("Ctrl+X in the status box")

    # Answered Yes, the game ends with status 0.
    ask_and_answer("the Quit button", "y", quit_button)
    try:
        status = game.wait_exit()
    except Failure:
        raise Failure("the game still runs 10 s after Yes to 'Give up'") from None
    if status != 0:
        raise Failure(f"the game ended with status {status} after Yes, expected 0")
    left_over = processes_of(binary, session.display)
    if left_over:
        raise Failure(f"processes of the game left running: {left_over}")
    if x.find_windows(MAIN_TITLE):
        raise Failure("the main window is still shown after the end")
    game.expect_silent()
    log("Yes: the game ended with status 0, nothing left, nothing printed")


if __name__ == "__main__":
    sys.exit(run_test(test))
