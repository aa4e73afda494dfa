#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one test in surroundings of its own, so that it gives the same verdict on any machine:
a fresh home, runtime folder (mode 0700) and configuration folder, no session bus (a test that
wants one starts its own), no display, Wayland socket, session manager, Qt or XDG setting and
no locale from whoever runs it, and C.UTF-8 where text is compared; OpenMP programs get one
thread.

    isolated.py [--name TEST] [--env NAME=VALUE]... [--needs x11|ice|PROGRAM]... -- COMMAND...

--needs names what the test cannot run without: x11 and ice are the X and ICE socket folders
in /tmp, which a booted system makes root's with mode 1777 (made so here when we are root, the
test skipped with the reason otherwise); anything else is a program that must be on the PATH.
A missing prerequisite skips the test (exit status 77) and says why on a line starting SKIP:.

With a sanitizer in the environment its reports go to files of this run; they are printed after
the test's own output, under a line that says which test failed and how, and fail the test even
when the test itself passed (a child of the test that reported counts too).
"""

import argparse
import glob
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

SKIP = 77

# What a desktop or a login session lends its programs, and the test must not see.
FOREIGN_PREFIXES = ("DISPLAY", "WAYLAND_", "XAUTHORITY", "SESSION_MANAGER", "DBUS_", "XDG_", "QT_", "AT_SPI_",
                    "LANG", "LC_", "GTK_", "GDK_")

SOCKET_FOLDERS = {"x11": "/tmp/.X11-unix", "ice": "/tmp/.ICE-unix"}


def socket_folder_problem(path):
    """None when `path` is as a booted system has it (made so when we are root); otherwise why
    the test cannot use it."""
    try:
        info = os.lstat(path)
    except FileNotFoundError:
        if os.geteuid() != 0:
            return (f"{path} does not exist; a booted system makes it root's with mode 1777, and a folder made "
                    f"here would be this user's (scripts/deps.sh test makes it, with sudo)")
        try:
            os.mkdir(path, 0o1777)
            os.chmod(path, 0o1777)
        except FileExistsError:
            pass  # a test beside this one made it a moment ago: look at theirs
        else:
            return None
        return socket_folder_problem(path)
    if not stat.S_ISDIR(info.st_mode):
        return f"{path} is not a folder"
    if not os.access(path, os.W_OK | os.X_OK):
        return f"{path} is not writable for this user (owner uid {info.st_uid}, mode {stat.S_IMODE(info.st_mode):o})"
    return None


def prerequisite_problem(need):
    if need in SOCKET_FOLDERS:
        return socket_folder_problem(SOCKET_FOLDERS[need])
    if shutil.which(need) is None:
        return f"{need} is not installed (scripts/deps.sh test installs it)"
    return None


def environment(root, extra):
    env = {k: v for k, v in os.environ.items() if not k.startswith(FOREIGN_PREFIXES)}
    folders = {"HOME": "home", "XDG_RUNTIME_DIR": "runtime", "XDG_CONFIG_HOME": "config",
               "XDG_CACHE_HOME": "cache", "XDG_DATA_HOME": "data"}
    for name, folder in folders.items():
        path = os.path.join(root, folder)
        os.mkdir(path, 0o700)
        os.chmod(path, 0o700)
        env[name] = path
    env.update(DBUS_SESSION_BUS_ADDRESS="disabled:", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    # OpenMP programs (tesseract) run one thread: on a loaded machine the spinning threads of
    # a team of them fight every other test for the processors, even over a small picture.
    env["OMP_THREAD_LIMIT"] = "1"
    for sanitizer in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if sanitizer in env:
            env[sanitizer] += ":log_path=" + os.path.join(root, "sanitizer-report")
    for assignment in extra:
        name, _, value = assignment.partition("=")
        env[name] = value
    return env


def run(command, env):
    process = subprocess.Popen(command, env=env)
    # CTest ends a test that runs out of time with SIGTERM or SIGKILL; pass the polite one on.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda received, _frame: process.send_signal(received))
    while True:
        try:
            return process.wait()
        except InterruptedError:
            continue


def describe(status):
    if status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"exit status {status}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", help="the test's name, for the failure line")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--needs", action="append", default=[])
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()
    name = options.name or os.path.basename(options.command[0])

    for need in options.needs:
        problem = prerequisite_problem(need)
        if problem:
            print(f"SKIP: {problem}", flush=True)
            return SKIP

    root = tempfile.mkdtemp(prefix="zv-test.")
    try:
        status = run(options.command, environment(root, options.env))
        reports = sorted(glob.glob(os.path.join(root, "sanitizer-report*")))
        sys.stdout.flush()
        if reports:
            print(f"FAIL: {name} ({describe(status)}): a sanitizer reported an error; its report follows",
                  file=sys.stderr, flush=True)
            for path in reports:
                with open(path, errors="replace") as source:
                    sys.stderr.write(source.read())
            sys.stderr.flush()
            return status if status > 0 and status != SKIP else 1
        if status < 0:
            print(f"FAIL: {name} {describe(status)}", file=sys.stderr, flush=True)
            return 1
        return status
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
