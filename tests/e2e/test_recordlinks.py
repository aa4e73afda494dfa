#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What stands under the name record.dat, through the real window. Records (Ctrl+R) with a link
to a pipe, or to a device when the test may make one, shows nothing and leaves the window
answering at once; with a link to a record elsewhere it shows the Best Record dialog. A link
that another user made (where the test runs as root) in a folder open to all, to an empty file
of the player's, is not followed: a win shows the stop box titled "Best Record file" instead of
the name prompt. The link and what it points to stay as they were, and the game prints nothing.
Usage: test_recordlinks.py BINARY OUTDIR
"""

import os
import stat
import sys

from desktop import Failure, log, run_test, skip_part
from desktop.player import Player
from desktop.titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE, NAME_PROMPT
from records import close_stop_box, quit_game

RECORD = b'9999,"01-01-2000","Old"\r\n'
STRANGER = 65533  # another user of the machine, not the player


def make(kind, path):
    """Makes the link's target; False when this system does not let the test make it."""
    if kind == "pipe":
        os.mkfifo(path)
    elif kind == "device":
        if os.geteuid() != 0:
            return False
        try:
            os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))  # the same device as /dev/null
        except PermissionError:
            return False
    else:
        with open(path, "wb") as out:
            out.write(RECORD)
    return True


def look(path):
    """What lies at path, without following a link."""
    info = os.lstat(path)
    if stat.S_ISLNK(info.st_mode):
        return ("link", os.readlink(path))
    if stat.S_ISREG(info.st_mode):
        with open(path, "rb") as source:
            return ("file", source.read())
    return (stat.S_IFMT(info.st_mode), info.st_rdev)


def records_through_link(session, binary, kind, shows_dialog):
    folder, elsewhere = session.fresh_folder(), session.fresh_folder()
    target = os.path.join(elsewhere, kind)
    if not make(kind, target):
        skip_part(f"a link to a {kind}: a device node needs root and a system that allows mknod")
        return
    link = os.path.join(folder, "record.dat")
    os.symlink(target, link)
    before = (look(link), look(target))

    game = session.start_game(binary, f"records-{kind}", cwd=folder)
    x = session.x
    main = x.wait_window(MAIN_TITLE)
    x.key(main, "ctrl+r")
    if shows_dialog:
        x.wait_window(BEST_RECORD)
    # The close request comes after Ctrl+R, so once "Give up" shows the command has been handled;
    # a window stuck opening the pipe would never show it.
    x.close(main)
    box = x.wait_window(GIVE_UP)
    if not shows_dialog and x.find_windows(BEST_RECORD):
        raise Failure(f"Records showed a record for a link to a {kind}")
    session.screenshot(f"records-{kind}")
    x.answer(box, "y")
    status = game.wait_exit()
    if status != 0:
        raise Failure(f"the game ended with status {status} after the link to a {kind}")
    game.expect_silent()
    after = (look(link), look(target))
    if after != before:
        raise Failure(f"the link to a {kind} or its target changed: {before} became {after}")
    if sorted(os.listdir(folder)) != ["record.dat"]:
        raise Failure(f"the game left more than record.dat in its folder: {os.listdir(folder)}")
    log(f"{kind}: Records {'showed the record' if shows_dialog else 'showed nothing'}, the window "
        "answered at once, link and target unchanged")


class RefusedLinkPlayer(Player):
    """Plays to a win like any player, then finds that the record is not to be made there."""

    def best_record(self, name):
        close_stop_box(self, "for another user's link", "strangers-link-box",
                       instead=(NAME_PROMPT, CONGRATULATIONS, BEST_RECORD))


def strangers_link(session, binary):
    if os.geteuid() != 0:
        skip_part("another user's link: giving a link to a second user needs root")
        return
    folder, elsewhere = session.fresh_folder(), session.fresh_folder()
    # Open to all, and not sticky, so the system itself would follow anyone's link there.
    os.chmod(folder, 0o777)
    target = os.path.join(elsewhere, "hushlogin")
    with open(target, "wb"):
        pass
    link = os.path.join(folder, "record.dat")
    os.symlink(target, link)
    os.lchown(link, STRANGER, STRANGER)
    before = (look(link), look(target))

    game = session.start_game(binary, "strangers-link", cwd=folder)
    RefusedLinkPlayer(session, folder).win("Tester", 30)
    quit_game(session, game, "after another user's link")
    after = (look(link), look(target))
    if after != before:
        raise Failure(f"another user's link or its target changed: {before} became {after}")
    if sorted(os.listdir(folder)) != ["record.dat"]:
        raise Failure(f"the game left more than record.dat in its folder: {os.listdir(folder)}")
    log("another user's link: the stop box at the win, link and empty file unchanged")


def test(session, binary):
    strangers_link(session, binary)
    records_through_link(session, binary, "pipe", False)
    records_through_link(session, binary, "device", False)
    records_through_link(session, binary, "record", True)


if __name__ == "__main__":
    sys.exit(run_test(test))
