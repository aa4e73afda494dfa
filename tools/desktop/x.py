# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X helpers: find windows, wait for them, click and type like a person, read the screen.

xdotool, xwininfo, xprop, wmctrl and ImageMagick's import do the X work; every call runs with
the environment of one session (its DISPLAY), and every wait is bounded.
"""

import os
import re
import subprocess
import time

from .failure import Failure, log
from .image import parse_ppm

POLL = 0.1  # seconds between two looks of a wait
# The bound of a wait for something that is bound to happen: it only guards against a hang, so
# that a machine busy with many tests beside this one stays well inside it.
HANG_GUARD = 60.0


class X:
    """One X display as a person at its screen meets it."""

    def __init__(self, env):
        self.env = env

    # --- running the tools -----------------------------------------------------------------

    def run(self, args, timeout=HANG_GUARD, check=True, text=False):
        """Runs a tool on this display; a Failure when it fails (with check) or hangs."""
        args = [str(a) for a in args]
        try:
            result = subprocess.run(args, capture_output=True, timeout=timeout, env=self.env, text=text)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {timeout} s") from None
        if check and result.returncode != 0:
            stderr = result.stderr if text else result.stderr.decode(errors="replace")
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): {stderr.strip()}")
        return result

    def output(self, args, timeout=HANG_GUARD, check=True):
        """A tool's standard output as text."""
        return self.run(args, timeout=timeout, check=check, text=True).stdout

    # --- waiting ---------------------------------------------------------------------------

    @staticmethod
    def wait(condition, timeout, what, interval=POLL):
        """Calls `condition` until it returns something true, at most `timeout` seconds, and
        returns that; a Failure saying `what` was waited for otherwise (`what` may be a
        function, asked only then)."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise Failure(what() if callable(what) else what)
            time.sleep(interval)

    @staticmethod
    def wait_steady(look, timeout, what, looks=3, same=lambda a, b: a == b):
        """Calls `look` until it returns something true that is the same (by `same`) on
        `looks` looks in a row, and returns it: a picture once its painting has settled,
        however long the machine takes to paint it. A Failure saying `what` otherwise."""
        seen = {"last": None, "alike": 0}

        def steady():
            value = look()
            if not value:
                seen["last"], seen["alike"] = None, 0
                return None
            alike = seen["last"] is not None and same(seen["last"], value)
            seen["alike"] = seen["alike"] + 1 if alike else 0
            seen["last"] = value
            return value if seen["alike"] >= looks - 1 else None

        return X.wait(steady, timeout, what)

    @staticmethod
    def holds(condition, seconds, interval=POLL):
        """True when `condition` stays true for `seconds`; False as soon as it does not."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not condition():
                return False
            time.sleep(interval)
        return True

    # --- windows ---------------------------------------------------------------------------

    @staticmethod
    def title_regex(title):
        return "^" + re.escape(title) + "$"

    def find_windows(self, title):
        """Ids of the mapped windows titled exactly `title`, as xdotool prints them."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", self.title_regex(title)], check=False)
        return [line for line in result.stdout.decode().split() if line]

    def find_window(self, title):
        ids = self.find_windows(title)
        return ids[0] if ids else None

    def windows_of_class(self, name):
        result = self.run(["xdotool", "search", "--onlyvisible", "--class", name], check=False)
        return [line for line in result.stdout.decode().split() if line]

    def windows_of_pid(self, pid):
        result = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        return [line for line in result.stdout.decode().split() if line]

    def window_name(self, wid):
        return self.run(["xdotool", "getwindowname", str(wid)], check=False).stdout.decode().strip("\n")

    def window_list(self):
        """Every mapped window of a program with its title and geometry, and what the window
        manager manages: for failure messages."""
        lines = ["--- mapped windows (id geometry title)"]
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", ""], check=False)
        for wid in result.stdout.decode().split():
            name = self.window_name(wid)
            if not name and b"= " not in self.run(["xprop", "-id", wid, "_NET_WM_PID"], check=False).stdout:
                continue  # a part of the window manager's frame
            try:
                x, y, w, h = self.geometry(wid)
                lines.append(f"  {wid} {w}x{h}+{x}+{y} '{name}'")
            except Failure:
                lines.append(f"  {wid} '{name}'")
        lines.append("--- managed by the window manager")
        lines += ["  " + line for line in self.output(["wmctrl", "-lpG"], check=False).splitlines()]
        return "\n".join(lines)

    def wait_window(self, title, timeout=HANG_GUARD, absent_ok=False):
        """The id of the first mapped window titled exactly `title`; None after `timeout`
        with absent_ok, a Failure listing the windows without."""
        deadline = time.monotonic() + timeout
        while True:
            wid = self.find_window(title)
            if wid:
                return wid
            if time.monotonic() >= deadline:
                if absent_ok:
                    return None
                raise Failure(f"no window titled '{title}' within {timeout} s\n" + self.window_list())
            time.sleep(POLL)

    def window_info(self, wid):
        result = self.run(["xwininfo", "-id", str(wid)], check=False)
        return result.stdout.decode() if result.returncode == 0 else ""

    def is_mapped(self, wid):
        return "Map State: IsViewable" in self.window_info(wid)

    def wait_gone(self, wid, timeout=HANG_GUARD):
        """Waits until the window is unmapped or destroyed."""
        self.wait(lambda: not self.is_mapped(wid), timeout,
                  lambda: f"window {wid} still shown after {timeout} s\n" + self.window_list())

    def geometry(self, wid):
        """The client area: absolute x, y, then width, height."""
        text = self.window_info(wid)
        values = []
        for pattern in (r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)",
                        r"Width:\s+(\d+)", r"Height:\s+(\d+)"):
            match = re.search(pattern, text)
            if not match:
                raise Failure(f"xwininfo knows no window {wid}")
            values.append(int(match.group(1)))
        return tuple(values)

    def prop(self, wid, name):
        """One property of a window as xprop prints it ('' when it has none)."""
        return self.output(["xprop", "-id", str(wid), name], check=False)

    def frame_extents(self, wid):
        """The decorations as (left, right, top, bottom), or None while the window manager has
        not set them."""
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.prop(wid, "_NET_FRAME_EXTENTS"))
        return tuple(int(v) for v in found.groups()) if found else None

    def outer_geometry(self, wid):
        """The frame's corner and size, decorations included, or None without extents."""
        x, y, w, h = self.geometry(wid)
        extents = self.frame_extents(wid)
        if extents is None:
            return None
        left, right, top, bottom = extents
        return x - left, y - top, w + left + right, h + top + bottom

    def screen_size(self):
        found = re.search(r"dimensions:\s*(\d+)x(\d+) pixels", self.output(["xdpyinfo"]))
        if not found:
            raise Failure("xdpyinfo tells no screen size")
        return int(found.group(1)), int(found.group(2))

    def unmanaged_windows(self, pid):
        """The mapped override-redirect top-level windows (a tip is one) of process `pid`, as
        (id, x, y, width, height). The window manager keeps windows of that kind too, so they
        are told apart by the process id."""
        found = []
        tree = self.output(["xwininfo", "-root", "-children"], check=False)
        for wid in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M):
            info = self.window_info(wid)
            if "Map State: IsViewable" not in info or "Override Redirect State: yes" not in info:
                continue
            if not re.search(rf"= {pid}$", self.prop(wid, "_NET_WM_PID"), re.M):
                continue
            found.append((wid, *self.geometry(wid)))
        return found

    def wait_centred(self, wid, tolerance, timeout=HANG_GUARD, looks=3):
        """Waits until the window's outer frame (decorations included) stands centred on the
        screen within `tolerance` pixels of rounding, on `looks` looks in a row: the window
        centres itself again once it knows its decorations. Returns the last look as
        (client geometry, frame extents); a Failure with it when it gives up."""
        screen_w, screen_h = self.screen_size()
        last = {"client": None, "extents": None}
        in_a_row = 0

        def centred():
            nonlocal in_a_row
            client = self.geometry(wid)
            extents = self.frame_extents(wid)
            last["client"], last["extents"] = client, extents
            if extents is None:
                in_a_row = 0
                return False
            x, y, w, h = client
            left, right, top, bottom = extents
            # Twice the offset from the exact centre, so one pixel of rounding is 2.
            dx = 2 * (x - left) - (screen_w - w - left - right)
            dy = 2 * (y - top) - (screen_h - h - top - bottom)
            in_a_row = in_a_row + 1 if abs(dx) <= 2 * tolerance and abs(dy) <= 2 * tolerance else 0
            return in_a_row >= looks

        def seen():
            client, extents = last["client"], last["extents"]
            shown = "?" if client is None else "{2}x{3}+{0}+{1}".format(*client)
            return (f"window {wid} not centred on {screen_w}x{screen_h} within {tolerance} px: client "
                    f"{shown}, frame extents {extents}")

        self.wait(centred, timeout, seen)
        return last["client"], last["extents"]

    def close(self, wid):
        """Asks the window manager to close the window, as its close button does."""
        self.run(["wmctrl", "-i", "-c", str(wid)])

    def active_window(self):
        """The active window's id as a number, or None."""
        text = self.output(["xdotool", "getactivewindow"], check=False).strip()
        return int(text) if text.isdigit() else None

    # --- keyboard --------------------------------------------------------------------------

    def activate(self, wid, timeout=30):
        """Makes the window active (the keyboard goes there) and waits until the window manager
        says it is; bounded, since a window manager may refuse, for instance while a modal box
        covers the window. True when it did."""
        result = self.run(["timeout", str(timeout), "xdotool", "windowactivate", "--sync", str(wid)],
                          timeout=timeout + 10, check=False)
        return result.returncode == 0

    def key(self, wid, *keys):
        """Activates the window and types the keys (xdotool key names, e.g. ctrl+x)."""
        if not self.activate(wid):
            log(f"window {wid} did not become active; typing anyway")
        self.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type_text(self, wid, text, delay_ms=30):
        self.activate(wid)
        self.run(["xdotool", "type", "--clearmodifiers", "--delay", str(delay_ms), text], timeout=HANG_GUARD)

    def answer(self, wid, keyname, timeout=20.0):
        """Answers the box with a key and waits until it has gone. A key typed before the box
        could take it is typed again, but only while the box is still shown; each try waits
        long enough that a busy machine is not taken for a lost key."""
        for attempt in range(3):
            self.key(wid, keyname)
            try:
                self.wait_gone(wid, timeout)
                return
            except Failure:
                log(f"box {wid} still open after '{keyname}' (attempt {attempt + 1})")
        raise Failure(f"box {wid} does not close on '{keyname}'\n" + self.window_list())

    # --- pointer ---------------------------------------------------------------------------

    def pointer(self):
        text = self.output(["xdotool", "getmouselocation"])
        found = re.search(r"x:(-?\d+) y:(-?\d+)", text)
        if not found:
            raise Failure(f"xdotool cannot tell where the pointer is: {text!r}")
        return int(found.group(1)), int(found.group(2))

    def move_pointer(self, x, y, timeout=HANG_GUARD):
        """Moves the pointer and waits until the server has it there. (xdotool's own --sync
        waits for ever when the pointer is there already.)"""
        target = (int(x), int(y))
        self.run(["xdotool", "mousemove", target[0], target[1]])
        self.wait(lambda: self.pointer() == target, timeout,
                  lambda: f"the pointer does not reach {target}: it is at {self.pointer()}", interval=0.02)

    def move_pointer_away(self):
        """Off every window, in the screen's corner, without waiting."""
        self.run(["xdotool", "mousemove", 5, 5])

    def click(self, x, y, button=1):
        """Clicks at a screen position."""
        self.move_pointer(x, y)
        self.run(["xdotool", "click", button])

    def click_in(self, wid, x, y):
        """Clicks at a position of the window's client area."""
        left, top, _, _ = self.geometry(wid)
        self.click(left + x, top + y)

    def double_click(self, x, y):
        self.move_pointer(x, y)
        self.run(["xdotool", "click", "--repeat", 2, "--delay", 80, 1])

    # --- the screen ------------------------------------------------------------------------

    def screenshot(self, window="root"):
        """The screen (or one window) as an Image."""
        return parse_ppm(self.run(["import", "-window", window, "-depth", "8", "ppm:-"]).stdout)

    def save_screenshot(self, path, window="root"):
        """Saves the screen (or one window) as a picture file; returns the path."""
        self.run(["import", "-window", window, path])
        return path

    def pixel(self, x, y):
        """The colour of one screen pixel as (r, g, b)."""
        return self.screenshot().pixel(x, y)

    def load_picture(self, path):
        return parse_ppm(self.run(["convert", path, "-depth", "8", "ppm:-"]).stdout)


def processes_of(binary, display):
    """Ids of the processes on `display` that run `binary` (ours, not anybody else's)."""
    binary = os.path.realpath(binary)
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.readlink(f"/proc/{entry}/exe") != binary:
                continue
            with open(f"/proc/{entry}/environ", "rb") as source:
                if f"DISPLAY={display}".encode() in source.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


def running(pid):
    """True while process `pid` runs (a finished but not yet collected one does not count)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return False
    return state not in ("Z", "X")
