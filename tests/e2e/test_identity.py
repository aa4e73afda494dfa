#!/usr/bin/env python3
"""How the desktop knows the real window: task bars link it to its menu entry by the class in
WM_CLASS, which must be the entry's StartupWMClass. The game is given its display by Qt's own
-display option while DISPLAY names a display nobody serves, so the window shows only if the
option reaches Qt past the game's command line; and it is mapped centred, where it stays, only
if the game's own question to the window manager goes to that display too.
Usage: test_identity.py BINARY OUTDIR
"""

import os
import re
import sys

from desktop import Failure, log, run_test
from desktop.titles import MAIN_TITLE
from boxes import MapWatch, check_first_map

ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "desktop",
                     "org.zorvane.zorvane.desktop.in")


def entry_value(key):
    with open(ENTRY, encoding="utf-8") as source:
        for line in source:
            if line.startswith(key + "="):
                return line.rstrip("\n").split("=", 1)[1]
    return None


def dead_display():
    for number in range(7300, 7400):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise Failure("no free display number to leave unserved")


def test(session, binary):
    startup_class = entry_value("StartupWMClass")
    if not startup_class:
        raise Failure("the menu entry has no StartupWMClass")
    x = session.x
    watch = MapWatch(session, "identity")
    game = session.start_game(binary, "identity", env={"DISPLAY": dead_display()},
                              args=("-display", session.display))
    main = x.wait_window(MAIN_TITLE, 30)
    check_first_map(session, watch, main)
    text = x.prop(main, "WM_CLASS")
    found = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', text)
    if not found:
        raise Failure(f"the main window has no WM_CLASS: {text!r}")
    instance, window_class = found.groups()
    if window_class != startup_class:
        raise Failure(f"the window's class {window_class!r} is not the menu entry's StartupWMClass {startup_class!r}")
    pid = x.prop(main, "_NET_WM_PID")
    if str(game.pid) not in pid:
        raise Failure(f"the main window names another process: {pid!r}, the game is {game.pid}")
    log(f"WM_CLASS {instance!r}, {window_class!r} matches the menu entry; shown through -display {session.display}")
    game.stop()
    game.expect_silent()


if __name__ == "__main__":
    sys.exit(run_test(test))
