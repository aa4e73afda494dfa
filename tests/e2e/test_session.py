#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The private desktop itself: it serves a display managed by openbox and a session bus of its
own, gives a home, a 0700 runtime folder and an empty working folder, and leaves nothing
behind; a process that slips out of its care (a daemon forked free of its parent) fails the
session and is ended all the same.
Usage: test_session.py BINARY OUTDIR (BINARY is unused: this test runs no game)
"""

import os
import stat
import sys

from desktop import Failure, Session, log, running


def check_desktop(session):
    x = session.x
    if x.run(["wmctrl", "-m"], check=False).returncode != 0:
        raise Failure(f"no window manager on {session.display}")
    if x.screen_size() != session.screen:
        raise Failure(f"screen {x.screen_size()}, expected {session.screen}")
    address = session.env["DBUS_SESSION_BUS_ADDRESS"]
    if session.runtime not in address:
        raise Failure(f"the session bus {address} is not the session's own")
    names = x.output(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"])
    if "org.freedesktop.DBus" not in names:
        raise Failure(f"the session bus does not answer: {names}")
    mode = stat.S_IMODE(os.stat(session.runtime).st_mode)
    if mode != 0o700:
        raise Failure(f"the runtime folder has mode {mode:o}, expected 700")
    if os.listdir(session.work):
        raise Failure(f"the working folder is not empty: {os.listdir(session.work)}")
    for key, want in (("HOME", session.home), ("XDG_RUNTIME_DIR", session.runtime), ("DISPLAY", session.display)):
        if session.env.get(key) != want:
            raise Failure(f"{key} is {session.env.get(key)!r}, expected {want!r}")
    return [p.pid for p in session.processes]


def main(argv):
    outdir = os.path.abspath(argv[1]) if len(argv) > 1 else None
    # A clean session: everything works and nothing is left.
    with Session(outdir) as session:
        started = check_desktop(session)
        folder = session.dir
    left = [pid for pid in started if running(pid)]
    if left or os.path.exists(folder):
        print(f"FAIL: after the session: running {left}, folder there: {os.path.exists(folder)}", file=sys.stderr)
        return 1
    log(f"clean session: {len(started)} helpers started and ended, folder removed")

    # A session with a runaway: a process that leaves its group and its parent.
    runaway = None
    try:
        with Session(os.path.join(outdir, "runaway") if outdir else None, window_manager=False) as session:
            out = session.x.run(["sh", "-c", "setsid sleep 300 >/dev/null 2>&1 & echo $!"]).stdout
            runaway = int(out.decode().strip())
    except Failure as failure:
        if str(runaway) not in str(failure):
            print(f"FAIL: the session reported another process: {failure}", file=sys.stderr)
            return 1
        log(f"the runaway failed the session: {failure}")
    else:
        print(f"FAIL: process {runaway} outlived the session unnoticed", file=sys.stderr)
        return 1
    if runaway and running(runaway):
        print(f"FAIL: the session did not end the runaway {runaway}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
