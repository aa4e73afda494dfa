#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of the desktop session reaches the game as a logout does, through a small X session
manager of our own (sessionmanager.cpp): when the session lets the game talk to the player the
close confirmation asks, No keeps the session and the game, Yes ends the game; a session that
lets nobody be asked ends the game without a box.
Usage: test_sessionend.py BINARY OUTDIR (the session manager comes in ZV_SESSION_MANAGER)
"""

import os
import subprocess
import sys

from desktop import Failure, Skip, log, run_test
from desktop.titles import GIVE_UP, MAIN_TITLE

MAKER = "\u00a9 1997 Velmora Games"


class SessionManager:
    def __init__(self, session, helper, name):
        self.session = session
        self.log = session.fresh_log(f"{name}.log")
        self.process = session.spawn([helper], os.path.basename(self.log), stdin=subprocess.PIPE,
                                     ready=lambda: self.announcement() is not None, what="the session manager")
        # libICE may warn before it (about the ICE socket folder's owner, say): the address is
        # the line that names it, wherever it stands.
        self.read_up_to, line = self.announcement()
        self.address = line.split("=", 1)[1]

    def announcement(self):
        """(number of lines up to and including the address line, that line), or None."""
        for index, line in enumerate(self.lines()):
            if line.startswith("SESSION_MANAGER="):
                return index + 1, line
        return None

    def text(self):
        return self.session.read_log(self.log)

    def lines(self):
        return [line for line in self.text().splitlines() if line]

    def send(self, command):
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()

    def expect(self, *wanted, timeout=10.0):
        """Waits until the session manager has reported `wanted`, in that order, after what
        was read before."""
        def arrived():
            fresh = self.lines()[self.read_up_to:]
            at = 0
            for index, line in enumerate(fresh):
                if at < len(wanted) and line == wanted[at]:
                    at += 1
                    if at == len(wanted):
                        self.read_up_to += index + 1
                        return True
            return False
        self.session.x.wait(arrived, timeout, lambda: f"the session manager did not report {list(wanted)}; it "
                            f"reported {self.lines()[self.read_up_to:]}")


def start(session, binary, helper, name):
    manager = SessionManager(session, helper, f"sessionmanager-{name}")
    game = session.start_game(binary, name, env={"SESSION_MANAGER": manager.address}, cwd=session.fresh_folder())
    main = session.x.wait_window(MAIN_TITLE)
    manager.expect("registered")
    return manager, game, main


def test(session, binary):
    helper = os.environ.get("ZV_SESSION_MANAGER", "")
    if not os.access(helper, os.X_OK):
        raise Skip("no session manager to run (ZV_SESSION_MANAGER); scripts/deps.sh test installs libSM "
                      "and libICE, which build it")
    x = session.x

    manager, game, main = start(session, binary, helper, "asked")
    manager.send("logout")
    manager.expect("interact-request")
    box = x.wait_window(GIVE_UP)
    session.screenshot("logout-asks")
    x.answer(box, "Escape")  # No
    manager.expect("interact-done cancel=1", "shutdown-cancelled")
    if not game.running() or not x.is_mapped(main):
        raise Failure("No to the logout's question ended the game")
    # The game goes on: its menu still answers.
    x.key(main, "ctrl+i")
    x.answer(x.wait_window(MAKER), "Return")
    log("logout asked \"Do you want to quit?\"; No cancelled the logout and the game goes on")

    manager.send("logout")
    manager.expect("interact-request")
    x.answer(x.wait_window(GIVE_UP), "y")
    manager.expect("interact-done cancel=0")
    if game.wait_exit() != 0:
        raise Failure("Yes to the logout's question did not end the game cleanly")
    game.expect_silent()
    log("Yes let the logout go on and ended the game")

    manager, game, main = start(session, binary, helper, "unasked")
    manager.send("logout-fast")
    manager.expect("save-yourself-done success=1", "die")
    status = game.wait_exit()
    if x.find_window(GIVE_UP):
        raise Failure("a logout that lets nobody be asked showed the close confirmation")
    if status != 0:
        raise Failure(f"the game ended with status {status} at a logout that lets nobody be asked")
    if "interact-request" in manager.lines():
        raise Failure("the game asked to talk to the player although the logout allowed no one to")
    game.expect_silent()
    log("a logout that lets nobody be asked ended the game without a box")


if __name__ == "__main__":
    sys.exit(run_test(test))
