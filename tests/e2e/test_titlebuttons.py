#!/usr/bin/env python3
"""The title bars offer only the buttons each window asks for, read off the screen under xfwm4,
a window manager that draws its buttons from the window's hints: the main window has minimize
and close and no maximize; the Best Record dialog has none of the three (its Ok button closes
it). The window manager's allowed actions say the same. (Openbox draws minimize and close on
every window whatever its hints, and maximize beside minimize: see README.)
Usage: test_titlebuttons.py BINARY OUTDIR
"""

import glob
import os
import sys

from desktop import Failure, Session, log, run_test
from desktop.titles import BEST_RECORD, MAIN_TITLE
from desktop.x import HANG_GUARD

RECORD = b'9999,"01-01-2000","Old"\r\n'
BUTTONS_WIDTH = 80  # the right end of a title bar where xfwm4 puts its buttons
MAXIMIZE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")
# xfwm4's settings daemon, from Debian's xfconf, in the machine's multiarch folder.
XFCONFD = (glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd") or ["xfconfd"])[0]


class Xfwm4Session(Session):
    """The session with xfwm4, without its compositor, instead of openbox."""

    def required_tools(self):
        return [tool for tool in super().required_tools() if tool != "openbox"] + ["xfwm4", "dbus-send", XFCONFD]

    def start_window_manager(self):
        # xfwm4 reads its settings from xfconfd on the session bus. Started by the bus, xfconfd
        # would outlive the session; started here, the session ends it.
        def serving():
            reply = self.x.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                "org.freedesktop.DBus.NameHasOwner", "string:org.xfce.Xfconf"], check=False, text=True)
            return "boolean true" in reply.stdout

        self.spawn([XFCONFD], "xfconfd.log", what="xfconfd", ready=serving)
        self.spawn(["xfwm4", "--compositor=off", "--sm-client-disable"], "xfwm4.log", what=f"xfwm4 on {self.display}",
                   ready=lambda: "Xfwm4" in self.x.run(["wmctrl", "-m"], check=False, text=True).stdout,
                   timeout=2 * HANG_GUARD)


def glyphs(image, left, top, width, height):
    """The button pictures in a strip of the title bar, left to right: each 'bar' (minimize),
    'box' (maximize), 'cross' (close) or 'other' (such as xfwm4's shade), by the shape of its
    dark pixels."""
    counts = {}
    for y in range(top, top + height):
        for x in range(left, left + width):
            counts[image.pixel(x, y)] = counts.get(image.pixel(x, y), 0) + 1
    background = max(counts, key=counts.get)

    def dark(x, y):
        return sum(image.pixel(x, y)) < sum(background) - 240

    columns = [x for x in range(left, left + width) if any(dark(x, y) for y in range(top, top + height))]
    clusters = []
    for x in columns:
        if clusters and x - clusters[-1][-1] <= 2:
            clusters[-1].append(x)
        else:
            clusters.append([x])
    found = []
    for cluster in clusters:
        x0, x1 = cluster[0], cluster[-1]
        rows = [y for y in range(top, top + height) if any(dark(x, y) for x in range(x0, x1 + 1))]
        y0, y1 = rows[0], rows[-1]
        corners = all(dark(x, y) for x in (x0, x1) for y in (y0, y1))
        centre = dark((x0 + x1) // 2, (y0 + y1) // 2)
        if y1 - y0 <= 2 and x1 - x0 >= 4:
            found.append("bar")
        elif corners and not centre and y1 - y0 >= 4:
            found.append("box")
        elif corners and centre:
            found.append("cross")
        else:
            found.append("other")
    return found


def title_buttons(session, wid, name):
    """The buttons on a window's title bar and the window manager's allowed actions."""
    x = session.x
    extents = x.wait(lambda: x.frame_extents(wid), HANG_GUARD, f"xfwm4 gave {name} no frame extents")
    _, _, top, _ = extents
    cx, cy, w, _ = x.geometry(wid)
    # Inside the frame's outline: clear of its edge lines at the top and the right. The title
    # bar is drawn some time after the window is framed: read once its buttons stay alike (every
    # window here has one at least, the shade) on looks in a row.
    found = x.wait_steady(lambda: glyphs(x.screenshot(), cx + w - BUTTONS_WIDTH, cy - top + 3, BUTTONS_WIDTH, top - 4),
                          HANG_GUARD, f"xfwm4 drew no button on {name}'s title bar")
    actions = x.prop(wid, "_NET_WM_ALLOWED_ACTIONS")
    log(f"{name}: title-bar buttons {found}; allowed actions {actions.split('=')[-1].strip()}")
    return found, actions


def test(session, binary):
    x = session.x
    with open(os.path.join(session.work, "record.dat"), "wb") as out:
        out.write(RECORD)
    game = session.start_game(binary, "titlebuttons")
    main = x.wait_window(MAIN_TITLE)
    x.move_pointer(5, 5)
    found, actions = title_buttons(session, main, "main window")
    if found.count("bar") != 1 or found.count("cross") != 1 or "box" in found:
        session.screenshot("main-title-bar")
        raise Failure(f"the main window's title bar shows {found}: expected one minimize and one close, no maximize")
    if "_NET_WM_ACTION_MINIMIZE" not in actions or "_NET_WM_ACTION_CLOSE" not in actions \
            or any(action in actions for action in MAXIMIZE):
        raise Failure(f"xfwm4 allows the main window {actions}")

    x.key(main, "ctrl+r")
    dialog = x.wait_window(BEST_RECORD)
    found, actions = title_buttons(session, dialog, "Best Record")
    if {"bar", "box", "cross"} & set(found):
        session.screenshot("best-record-title-bar")
        raise Failure(f"the Best Record dialog's title bar shows {found}: expected no minimize, maximize or close")
    if any(action in actions for action in MAXIMIZE + ("_NET_WM_ACTION_MINIMIZE",)):
        raise Failure(f"xfwm4 allows the Best Record dialog {actions}")
    game.stop()


if __name__ == "__main__":
    sys.exit(run_test(test, session_class=Xfwm4Session))
