#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole games through the real window, in an empty folder: play from what the screen shows
until a game is won, give the record holder's name, see "Congratulations" and "Best Record",
quit through "Give up"; record.dat then holds the record line. A second run in the same
folder shows the same record through Records (Ctrl+R).
Usage: test_wholegame.py BINARY OUTDIR
"""

import filecmp
import os
import shutil
import sys
import time

from desktop import Failure, log, run_test
from desktop.player import Player, check_record, close_record, show_record
from desktop.titles import BEST_RECORD, GIVE_UP, MAIN_TITLE

NAME = "Tester, E2E"


def test(session, binary):
    x = session.x
    work = session.work
    record = os.path.join(work, "record.dat")
    if os.listdir(work):
        raise Failure(f"the working folder is not empty: {os.listdir(work)}")

    today_before = time.strftime("%m-%d-%Y")
    game = session.start_game(binary, "wholegame-first")
    Player(session).win(NAME, 30)
    Player(session).quit(game, "first run")
    today_after = time.strftime("%m-%d-%Y")

    if not os.path.isfile(record):
        raise Failure(f"no record.dat after the won game: {os.listdir(work)}")
    check_record(record, NAME, [today_before, today_after])
    if os.listdir(work) != ["record.dat"]:
        raise Failure(f"the game left more than record.dat in its folder: {os.listdir(work)}")
    kept = session.output_path("record.dat")
    shutil.copyfile(record, kept)

    game = session.start_game(binary, "wholegame-second")
    show_record(session, "same")

    # Best Record has no close button of its own, but a window manager may offer one anyway:
    # closing it that way must not end the game nor ask "Give up", and Records opens it again.
    dialog = x.find_window(BEST_RECORD)
    if not dialog:
        raise Failure("Best Record went away by itself")
    main = x.find_window(MAIN_TITLE)
    x.close(dialog)
    # The close was handled once the dialog has gone; a "Give up" would have come with it.
    x.wait_gone(dialog)
    x.holds(lambda: not x.find_windows(GIVE_UP) and game.running() and x.is_mapped(main), 1)
    if x.find_windows(GIVE_UP):
        raise Failure("closing Best Record asked 'Give up'")
    if not game.running():
        raise Failure("closing Best Record through the window manager ended the game")
    if not x.is_mapped(main):
        raise Failure("closing Best Record took the main window with it")
    x.key(main, "ctrl+r")
    if not x.wait_window(BEST_RECORD, absent_ok=True):
        raise Failure("Records shows no Best Record after it was closed")
    log("Best Record closed by the window manager: the game goes on, Records opens it again")

    # Ok unloads the dialog, so the next Records reads the file afresh: another record shows.
    close_record(x)
    if not filecmp.cmp(record, kept, shallow=False):
        raise Failure("the second run changed record.dat")
    other = session.output_path("record-other.dat")
    with open(other, "wb") as out:
        out.write(b'99.75,"01-02-2003","Somebody Else"\r\n')
    shutil.copyfile(other, record)
    show_record(session, "other")
    close_record(x)
    Player(session).quit(game, "second run")
    # Nothing is saved on the way out.
    if not filecmp.cmp(record, other, shallow=False):
        with open(record, "rb") as source:
            raise Failure(f"quitting rewrote record.dat: {source.read()!r}")


if __name__ == "__main__":
    sys.exit(run_test(test))
