#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The record's lock, through the real window, in a folder holding an old record.

A stranger (another user where the test runs as root, else another process of ours) holds every
lock it can take on the game's folder and on record.dat: a win still asks the name at once, and
the faster record is stored. Then another copy of the player's own holds the game's lock, in
the player's runtime folder, for longer than the game waits: after the name the window keeps
painting, the stop box says the record cannot be stored, record.dat keeps its old record, and
the win is counted.
Usage: test_recordlock.py BINARY OUTDIR
"""

import os
import subprocess
import sys

from desktop import Failure, log, run_test
from desktop.player import Player, close_record
from desktop.titles import BEST_RECORD, CONGRATULATIONS, MAIN_TITLE, NAME_PROMPT
from desktop.titles import RECORD_FILE as STOP_BOX
from desktop.x import HANG_GUARD
from records import OLD, close_stop_box, contents, expect_kept, quit_game

NOBODY = 65534

# Opens each path, gives up root when asked, takes an exclusive flock and, on a file, a read
# lock of fcntl's kind on it; says "ready" and holds them until its input ends.
HOLDER = r"""
import fcntl, os, sys
uid = int(sys.argv[1])
fds = [os.open(path, os.O_RDONLY | os.O_NONBLOCK) for path in sys.argv[2:]]
if uid >= 0:
    os.setgroups([])
    os.setresgid(uid, uid, uid)
    os.setresuid(uid, uid, uid)
for fd in fds:
    fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    if not os.path.isdir("/proc/self/fd/%d" % fd):
        fcntl.lockf(fd, fcntl.LOCK_SH | fcntl.LOCK_NB)
print("ready", flush=True)
sys.stdin.read()
"""


class Holder:
    def __init__(self, paths, uid=-1):
        self.process = subprocess.Popen([sys.executable, "-c", HOLDER, str(uid), *paths], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            self.stop()
            raise Failure(f"the lock holder could not take its locks on {paths}")

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(HANG_GUARD)


def picture(x, rect):
    left, top, width, height = rect
    return x.screenshot().crop(left, top, width, height).data


class StrangerPlayer(Player):
    """Wins with the stranger's locks in place: the name is asked and the record stored."""

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        box = x.wait_window(CONGRATULATIONS)
        x.answer(box, "Return")
        x.wait_window(BEST_RECORD)
        close_record(x)
        log("the stranger's locks held nothing up: name asked, record stored")


class LockedOutPlayer(Player):
    """Wins while another copy holds the game's own lock for good."""

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        x.type_text(prompt, name)
        # The part of the prompt over the main window: the root window around it is the X
        # server's to paint, whatever the game does.
        pl, pt, pw, ph = x.geometry(prompt)
        ml, mt, mw, mh = x.geometry(x.wait_window(MAIN_TITLE))
        left, top = max(pl, ml), max(pt, mt)
        where = (left, top, min(pl + pw, ml + mw) - left, min(pt + ph, mt + mh) - top)
        if where[2] <= 0 or where[3] <= 0:
            self.fail(f"the name prompt {pw}x{ph}+{pl}+{pt} does not cover the main window")
        covered = picture(x, where)
        x.answer(prompt, "Return")
        log(f"gave the name {name!r}; the game now waits for its lock")

        # Where the prompt was, the main window paints itself again while the game waits,
        # before the stop box comes: a wait that stopped the events would leave the prompt's
        # picture there until the box's own event loop ran.
        def repainted():
            if x.find_windows(STOP_BOX):
                raise Failure("the stop box came before the window had painted where the prompt was")
            return picture(x, where) != covered
        x.wait(repainted, HANG_GUARD, lambda: "the window did not paint while the game waited for its lock")
        log("the window painted where the prompt was while the game waited")
        close_stop_box(self, "although the record could not be stored", "lock-held-box")


def hold_the_lock(session, folder):
    """The old record in `folder`, and the lock of that folder held as another copy of the game
    of the same player would hold it; returns the holder, to be stopped."""
    with open(os.path.join(folder, "record.dat"), "wb") as out:
        out.write(OLD)
    info = os.stat(folder)
    lock = os.path.join(session.runtime, f"zorvane-record-{info.st_dev}-{info.st_ino}.lock")
    open(lock, "ab").close()
    return Holder([lock])


def test(session, binary):
    folder = session.fresh_folder()
    record = os.path.join(folder, "record.dat")
    with open(record, "wb") as out:
        out.write(OLD)

    stranger = Holder([folder, record], NOBODY if os.geteuid() == 0 else -1)
    try:
        game = session.start_game(binary, "stranger-locks", cwd=folder)
        StrangerPlayer(session, folder).win("Tester", 30)
        quit_game(session, game)
    finally:
        stranger.stop()
    stored = contents(record)
    if stored == OLD or not stored.endswith(b',"Tester"\r\n'):
        raise Failure(f"the record was not stored beside the stranger's locks: {stored!r}")
    if sorted(os.listdir(folder)) != ["record.dat"]:
        raise Failure(f"the game left more in its folder: {sorted(os.listdir(folder))}")

    copy = hold_the_lock(session, folder)
    try:
        game = session.start_game(binary, "lock-held", cwd=folder)
        LockedOutPlayer(session, folder).win("Tester", 30)
        quit_game(session, game)
    finally:
        copy.stop()
    expect_kept(folder, "although the lock could not be had")
    log("with the lock held elsewhere, record.dat kept its old record and nothing else was left")


if __name__ == "__main__":
    sys.exit(run_test(test))
