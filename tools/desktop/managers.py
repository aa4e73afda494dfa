# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window managers a real-window test can put on its desktop, by name.

    with Session(outdir, window_manager="fluxbox") as session:   # or any name in MANAGERS
        ...

    for name in MANAGERS:                    # a table over every manager Debian packs here
        try:
            with Session(outdir, window_manager=name) as session:
                ...
        except Skip as skip:                 # not installed, or it cannot start on Xvfb
            log(f"{name}: skipped, {skip}")

sync(session) returns once the manager has handled every request made before it.

start(session, name) starts the manager in a session whose display is up (Session does it
itself for window_manager=NAME) and returns once the manager is at work: it has framed a window
of its own, and, where it answers a window's question for its frame before the map
(tells_frame: openbox, xfwm4, metacity, mutter, IceWM; fluxbox names the question and never
answers it, KWin does neither, so the probe must not wait for an answer there), it has answered one. A manager that is not installed, or that ends before it manages a window (one
that needs what Xvfb lacks), is a Skip with the reason; one that runs but never manages is a
Failure.
"""

import glob
import os
import shutil
from dataclasses import dataclass, field

from .failure import Failure, Skip
from .x import HANG_GUARD

# xfwm4's settings daemon, from Debian's xfconf, in the machine's multiarch folder.
XFCONFD = (glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd") or ["xfconfd"])[0]


@dataclass(frozen=True)
class Manager:
    """One window manager: the command that starts it, what else it needs, its package."""
    name: str
    command: tuple
    package: str
    needs: tuple = ()  # further programs, besides the command's own
    env: dict = field(default_factory=dict)  # for the manager alone
    prepare: object = None  # prepare(session): settings files, a daemon it reads them from
    # Whether it answers a window's question for its frame before the map; one that does is at
    # work only once it answers.
    tells_frame: bool = False


def _xfwm4_settings(session):
    """xfwm4 reads its settings from xfconfd on the session bus. Started by the bus, xfconfd
    would outlive the session; started here, the session ends it."""
    def serving():
        reply = session.x.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                               "org.freedesktop.DBus.NameHasOwner", "string:org.xfce.Xfconf"], check=False, text=True)
        return "boolean true" in reply.stdout

    session.spawn([XFCONFD], "xfconfd.log", what="xfconfd", ready=serving)


def _fluxbox_settings(session):
    """Fluxbox writes a default set-up into ~/.fluxbox when it finds none, whose toolbar takes
    the top of the screen and whose style's wallpaper, which Xvfb cannot show, opens a message
    window. A set-up of our own leaves both out."""
    folder = os.path.join(session.home, ".fluxbox")
    os.makedirs(folder, exist_ok=True)
    overlay = os.path.join(folder, "overlay")
    with open(overlay, "w") as out:
        out.write("background: none\n")
    with open(os.path.join(folder, "init"), "w") as init:
        init.write(f"session.styleOverlay: {overlay}\n"
                   "session.screen0.toolbar.visible: false\n"
                   "session.screen0.slit.autoHide: true\n")


def _icewm_settings(session):
    """IceWM's task bar would take the bottom of the screen from the work area."""
    folder = os.path.join(session.home, ".icewm")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences"), "w") as preferences:
        preferences.write("ShowTaskBar=0\n")


# Settings kept in memory: neither manager starts dconf's service behind the session's back.
_GSETTINGS = {"GSETTINGS_BACKEND": "memory"}

MANAGERS = {manager.name: manager for manager in (
    Manager("openbox", ("openbox", "--sm-disable"), "openbox", tells_frame=True),
    Manager("xfwm4", ("xfwm4", "--compositor=off", "--sm-client-disable"), "xfwm4", needs=("dbus-send", XFCONFD),
            prepare=_xfwm4_settings, tells_frame=True),
    Manager("metacity", ("metacity", "--sm-disable", "--no-composite"), "metacity", env=_GSETTINGS, tells_frame=True),
    Manager("mutter", ("mutter", "--x11", "--sm-disable"), "mutter", env=_GSETTINGS, tells_frame=True),
    Manager("fluxbox", ("fluxbox",), "fluxbox", prepare=_fluxbox_settings),
    Manager("icewm", ("icewm",), "icewm", prepare=_icewm_settings, tells_frame=True),
    # Without compositing, which needs OpenGL that Xvfb does not offer; without asking the bus
    # for an activity manager, which a desktop that has one installed would start on the
    # session's bus and leave behind. (--replace only matters where another manager runs.)
    Manager("kwin_x11", ("kwin_x11", "--no-kactivities"), "kwin-x11",
            env={"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb", **_GSETTINGS}),
)}


def manager(name):
    try:
        return MANAGERS[name]
    except KeyError:
        raise Failure(f"no window manager named {name!r}; known: {', '.join(MANAGERS)}") from None


def missing_tools(name):
    """The programs of the manager that are not installed."""
    wanted = manager(name)
    return [tool for tool in (wanted.command[0], *wanted.needs) if not shutil.which(tool)]


def start(session, name):
    """Starts the named manager on the session's display and waits until it is at work; returns
    its process. A Skip when it is not installed or ends before it manages a window."""
    wanted = manager(name)
    missing = missing_tools(name)
    if missing:
        raise Skip(f"{name} not installed: {', '.join(missing)} (Debian's {wanted.package})")
    if wanted.prepare:
        wanted.prepare(session)
    log_name = f"{name}.log"
    log_path = session.fresh_log(log_name)
    process = session.spawn(list(wanted.command), log_name, env=dict(session.env, **wanted.env))

    def ended():
        return Skip(f"{name} cannot start here (it ended with status {process.returncode}): "
                    f"{last_line(session.read_log(log_path))}")

    # Named first: the manager has claimed the screen (_NET_SUPPORTING_WM_CHECK, which wmctrl reads).
    named = session.x.wait(lambda: process.poll() is not None
                           or session.x.run(["wmctrl", "-m"], check=False).returncode == 0,
                           HANG_GUARD, f"{name} on {session.display} never named itself\n{session.tail(log_path)}")
    if named and process.poll() is not None:
        raise ended()
    # Then at work: the tests' probe (ZV_WM_READY, built with them) returns once the manager has
    # framed a window of the probe's and, where it offers to, told a window its frame before
    # the map. Without the probe (the bench, the screenshots) naming itself has to do.
    probe = session.env.get("ZV_WM_READY")
    if probe:
        result = session.x.run([probe, str(int(HANG_GUARD))] + (["--frame"] if wanted.tells_frame else []),
                               timeout=2 * HANG_GUARD, check=False)
        if process.poll() is not None:
            raise ended()
        if result.returncode != 0:
            raise Failure(f"{name} on {session.display} is not at work: "
                          f"{result.stderr.decode(errors='replace').strip()}\n{session.tail(log_path)}")
    return process


def sync(session):
    """Returns once the window manager has handled what was asked of it before (a request to
    maximize, say, whether it took it or not): it handles requests in the order they come, and
    the probe's window is framed only after them. Needs the tests' probe (ZV_WM_READY)."""
    probe = session.env.get("ZV_WM_READY")
    if not probe:
        raise Failure("ZV_WM_READY names no program (CMake builds wmready for the real-window tests)")
    session.x.run([probe, str(int(HANG_GUARD))], timeout=2 * HANG_GUARD)


def last_line(text):
    lines = [line.strip() for line in text.splitlines() if line.strip()]
    return lines[-1] if lines else "it printed nothing"
