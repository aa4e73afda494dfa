#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the desktop knows the real window: task bars link it to its menu entry by the class in
WM_CLASS, which must be the entry's StartupWMClass. The game is given its display by Qt's own
-display option while DISPLAY names a display nobody serves, so the window shows only if the
option reaches Qt past the game's command line; and it is mapped centred, where it stays, only
if the game's own question to the window manager goes to that display too.
Usage: test_identity.py BINARY OUTDIR
"""

import contextlib
import os
import re
import socket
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


@contextlib.contextmanager
def dead_display():
    """A display number nobody serves, held for the test: its lock file, as an X server writes
    one, keeps any X server starting meanwhile off it (they pick the next free number)."""
    for number in range(64, 1024):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        try:
            os.write(fd, b"%10d\n" % os.getpid())
            os.close(fd)
            if not served(number):
                yield f":{number}"
                return
        finally:
            os.unlink(lock)
    raise Failure("no free display number to leave unserved")


def served(number):
    """True when an X server listens on the display's socket, in the file system or abstract."""
    for address in (f"/tmp/.X11-unix/X{number}", f"\0/tmp/.X11-unix/X{number}"):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(address)
                return True
            except OSError:
                pass
    return False


def test(session, binary):
    startup_class = entry_value("StartupWMClass")
    if not startup_class:
        raise Failure("the menu entry has no StartupWMClass")
    x = session.x
    watch = MapWatch(session, "identity")
    with dead_display() as nobody:
        game = session.start_game(binary, "identity", env={"DISPLAY": nobody}, args=("-display", session.display))
        check_identity(session, game, watch, startup_class)


def check_identity(session, game, watch, startup_class):
    x = session.x
    main = x.wait_window(MAIN_TITLE)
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
