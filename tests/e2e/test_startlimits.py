#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game starts under a small stack limit of the shell, through the real window: with a soft
limit of 64 KiB (ulimit -S -s 64) its window opens and it ends cleanly through the close
confirmation, printing nothing. Every thread it starts has a stack of its own size; the main
thread's limit is raised to what the game needs.
Usage: test_startlimits.py BINARY OUTDIR
"""

import sys

from desktop import log, run_test
from desktop.titles import MAIN_TITLE
from records import quit_game


def start_under(session, binary, name, limits):
    game = session.start_game("prlimit", name, args=(*limits, binary))
    x = session.x
    x.wait_window(MAIN_TITLE)
    session.screenshot(name)
    quit_game(session, game, f"under {' '.join(limits)}")
    log(f"under {' '.join(limits)}: the window opened and the game ended cleanly")


def test(session, binary):
    start_under(session, binary, "stack-64k-soft", ("--stack=65536:unlimited",))


if __name__ == "__main__":
    sys.exit(run_test(test))
