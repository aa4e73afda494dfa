#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new record on a full disk, through the real window (needs root for the small tmpfs the
test mounts and unmounts): the game is played until it is won, the name is given, and then the
stop box titled "Best Record file" shows instead of "Congratulations"; the win is still counted,
record.dat keeps its old record byte for byte and no temporary file is left.
Usage: test_recordfulldisk.py BINARY OUTDIR
"""

import ctypes
import os
import subprocess
import sys

from desktop import Skip, log, run_test
from desktop.player import Player
from desktop.titles import BEST_RECORD, CONGRATULATIONS, NAME_PROMPT
from records import OLD, close_stop_box, expect_kept, quit_game


class FullDiskPlayer(Player):
    """Plays to a win like any player, then meets the full disk where the record would go."""

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        log(f"gave the name {name!r}")
        close_stop_box(self, "although the record could not be written", "full-disk-box")

CLONE_NEWNS = 0x00020000


def private_mounts():
    """Moves this process (and what it starts from now on) into a mount namespace of its own,
    so that the small disk is seen by nobody else on the machine and goes when the test ends,
    however it ends. False where the system does not allow it (the folder is the test's own
    all the same)."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNS) != 0:
        return False
    # Mounts made here must not spread back to the machine's namespace.
    result = subprocess.run(["mount", "--make-rprivate", "/"], capture_output=True, timeout=60)
    return result.returncode == 0


def mount_small(folder):
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder],
                            capture_output=True, timeout=60)
    return result.returncode == 0

def unmount(folder):
    if subprocess.run(["umount", folder], capture_output=True, timeout=60).returncode != 0:
        subprocess.run(["umount", "-l", folder], capture_output=True, timeout=60)

def test(session, binary):
    if os.geteuid() != 0:
        raise Skip("mounting a small file system needs root")
    if not private_mounts():
        log("no mount namespace of the test's own: the small disk is mounted where the machine sees it")
    folder = session.fresh_folder()
    if not mount_small(folder):
        raise Skip("this system does not let the test mount a tmpfs")
    try:
        with open(os.path.join(folder, "record.dat"), "wb") as out:
            out.write(OLD)
        with open(os.path.join(folder, "filler"), "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"x" * 4096)
            except OSError:
                pass  # the disk is full
        game = session.start_game(binary, "fulldisk", cwd=folder)
        FullDiskPlayer(session, folder).win("Tester", 30)
        quit_game(session, game, absent=(CONGRATULATIONS, BEST_RECORD))
        expect_kept(folder, "on the full disk", beside=["filler"])
        log("record.dat kept its old record, nothing else was left")
    finally:
        # A game still running holds the folder: then it is unmounted once the session ends it.
        unmount(folder)

if __name__ == "__main__":
    sys.exit(run_test(test))
