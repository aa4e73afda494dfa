# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader's side of a session: an AT-SPI accessibility bus inside the session, and a
client that reads the game's accessible tree, presses actions and hears events, as a screen
reader does.

    from desktop.atspi import use_system_python
    use_system_python()                            # first thing: the bindings are Debian's
    from desktop.atspi import Reader, run_reader_test
    ...
    sys.exit(run_reader_test(test))

    def test(session, binary):
        game = session.start_game(binary, "game")
        reader = Reader(session)                   # after the session is up
        app = reader.wait_application(game.pid, 30)
        cells = reader.wait_all(app, lambda o: o.name.startswith("Row "), 9, 10)

The bus launcher (at-spi-bus-launcher) runs as one of the session's daemons; the accessibility
bus and the registry that it starts are its children and end with it. Qt reaches the bus
because QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set for everything in the session.
"""

import collections
import ctypes
import os
import re
import shutil
import subprocess
import sys
import time

from .board import LINES
from .failure import SKIP_STATUS, Failure, Skip, log
from .session import run_test
from .x import HANG_GUARD

SYSTEM_PYTHON = "/usr/bin/python3"

# One event as it was heard: what it was, and its source's role, name and description then.
Heard = collections.namedtuple("Heard", "type role name description detail1 any_data source")
LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def use_system_python():
    """The AT-SPI bindings (python3-gi with gir1.2-atspi-2.0) are Debian's, for
    Debian's interpreter: another python3 first on the PATH runs this script again with it."""
    try:
        import gi  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
        print("SKIP: the AT-SPI bindings are not installed (make deps-test installs python3-gi and "
              "gir1.2-atspi-2.0)", flush=True)
        sys.exit(SKIP_STATUS)


def start_accessibility_bus(session):
    """A session daemon: the AT-SPI bus launcher on the session bus, ready once it hands out
    the accessibility bus's address."""
    launcher = next((path for path in LAUNCHERS if os.access(path, os.X_OK)), None)
    if launcher is None:
        raise Skip("at-spi-bus-launcher is not installed (make deps-test installs at-spi2-core)")
    if not shutil.which("dbus-send"):
        raise Skip("dbus-send is not installed (make deps-test installs dbus-bin)")

    def serves():
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"], env=session.env, capture_output=True, timeout=60)
        return result.returncode == 0 and b"unix:" in result.stdout

    session.spawn([launcher, "--launch-immediately"], "at-spi-bus.log", ready=serves, what="the AT-SPI bus",
                  timeout=HANG_GUARD)


def accessibility_session(**options):
    """Options for run_test/Session: the accessibility bus as a daemon, and Qt told to use it."""
    env = dict(options.pop("env", {}))
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE=None)
    daemons = list(options.pop("daemons", ())) + [start_accessibility_bus]
    return dict(options, env=env, daemons=daemons)


def run_reader_test(test, **options):
    """run_test with the accessibility bus. The bus launcher's helpers can be orphaned as the
    session ends them; this process adopts such orphans and collects them, so that not even a
    finished one is left waiting for its parent."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    try:
        return run_test(test, **accessibility_session(**options))
    finally:
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.05)


def choose(board, mine, theirs):
    """A fair player's move on a board read from the reader ({cell: "empty", "Ball" or "Tube"}):
    completes its own line, else blocks the other's, else takes the centre, else the first empty
    cell; so games end in wins, losses and draws alike."""
    for piece in (mine, theirs):
        for line in LINES.values():
            pieces = [board[n] for n in line]
            if pieces.count(piece) == 2 and pieces.count("empty") == 1:
                return line[pieces.index("empty")]
    if board[5] == "empty":
        return 5
    return next(n for n in range(1, 10) if board[n] == "empty")


def game_over(board):
    """True when a board read from the reader holds a line or no empty cell: the referee's
    next pass then ends the game, however long the machine takes to get to it."""
    return ("empty" not in board.values()
            or any(len({board[n] for n in line}) == 1 and board[line[0]] != "empty" for line in LINES.values()))


# A board cell's accessible name.
CELL_NAME = re.compile(r"^Row ([123]), column ([123])$")


def cell_number(name):
    """The cell (1 to 9, row by row) that an accessible name names, or None."""
    match = CELL_NAME.match(name or "")
    return (int(match.group(1)) - 1) * 3 + int(match.group(2)) if match else None


def held(description):
    """What a cell's description says it holds: "empty", "Ball" or "Tube" (a taken cell reads
    "taken by Ball")."""
    prefix = "taken by "
    return description[len(prefix):] if description and description.startswith(prefix) else description


class Reader:
    """An AT-SPI client on the session's buses, as a screen reader is one."""

    def __init__(self, session):
        # The bindings find the buses through the environment when they are first loaded.
        for key in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[key] = session.env[key]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        self.events = []
        self._listening = []

    # --- the tree --------------------------------------------------------------------------

    def pump(self, seconds=0.0):
        """Lets the bindings take in what the bus sent: events and replies."""
        context = self.GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait(self, condition, timeout, what):
        """Calls `condition` (pumping the bus between looks) until it gives something true."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                value = condition()
            except Exception as error:  # an object may go away while we look at it
                value = None
                last = error
            else:
                last = None
            if value:
                return value
            if time.monotonic() >= deadline:
                raise Failure((what() if callable(what) else what) + (f" (last error: {last})" if last else ""))
            time.sleep(0.1)

    def applications(self):
        desktop = self.Atspi.get_desktop(0)
        desktop.clear_cache()
        return [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]

    def wait_application(self, pid, timeout):
        """The accessible application of process `pid`, once it is on the bus with a window."""
        def found():
            for app in self.applications():
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            return None
        return self.wait(found, timeout, f"process {pid} never showed up on the accessibility bus")

    @staticmethod
    def fresh(obj):
        obj.clear_cache()
        return obj

    def walk(self, root):
        """Every object under root, root first, read afresh."""
        stack = [root]
        while stack:
            obj = self.fresh(stack.pop())
            yield obj
            count = obj.get_child_count()
            stack.extend(obj.get_child_at_index(i) for i in reversed(range(count)))

    def find_all(self, root, match):
        return [obj for obj in self.walk(root) if obj is not None and match(obj)]

    def wait_cells(self, app, timeout):
        """The board's nine cells by number, once the tree holds all nine."""
        found = self.wait_all(app, lambda o: cell_number(o.get_name()) is not None, 9, timeout,
                              "the nine cells named 'Row R, column C' never appeared")
        cells = {cell_number(self.name(cell)): cell for cell in found}
        if sorted(cells) != list(range(1, 10)):
            raise Failure(f"cells found: {sorted(cells)}")
        return cells

    def wait_all(self, root, match, count, timeout, what=None):
        def found():
            objects = self.find_all(root, match)
            return objects if len(objects) == count else None
        return self.wait(found, timeout, what or f"{count} matching objects never appeared")

    def role(self, obj):
        return self.fresh(obj).get_role_name()

    def name(self, obj):
        return self.fresh(obj).get_name()

    def description(self, obj):
        return self.fresh(obj).get_description()

    def states(self, obj):
        state = self.fresh(obj).get_state_set()
        return {self.Atspi.StateType(s).value_nick for s in state.get_states()}

    def actions(self, obj):
        action = self.fresh(obj).get_action_iface()
        if action is None:
            return []
        return [action.get_action_name(i) for i in range(action.get_n_actions())]

    def do_action(self, obj, name):
        """Runs the named action as a screen reader's command would."""
        action = self.fresh(obj).get_action_iface()
        names = self.actions(obj)
        if action is None or name not in names:
            raise Failure(f"{self.role(obj)} '{self.name(obj)}' has no action {name!r}, only {names}")
        if not action.do_action(names.index(name)):
            raise Failure(f"the action {name!r} of '{self.name(obj)}' was refused")

    def text(self, obj):
        text = self.fresh(obj).get_text_iface()
        if text is None:
            return None
        return text.get_text(0, text.get_character_count())

    # --- events ----------------------------------------------------------------------------

    def listen(self, *types, running=None):
        """Hears events of the given types from now on (object:state-changed:focused, focus:
        ...); each lands in self.events as a Heard. An application started later asks the
        registry what is listened for as it starts; one already running is told by a signal,
        so pass one of its objects as `running` to have it take that in before this returns."""
        def heard(event):
            source = event.source
            any_data = event.any_data if isinstance(event.any_data, (str, int)) else None
            try:
                self.events.append(Heard(event.type, source.get_role_name(), source.get_name(),
                                         source.get_description(), event.detail1, any_data, source))
            except Exception as error:  # the source went away before we could read it
                self.events.append(Heard(event.type, None, None, None, event.detail1, str(error), None))
        listener = self.Atspi.EventListener.new(heard)
        for kind in types:
            listener.register(kind)
        self._listening.append(listener)
        if running is not None:
            # The registry signals the new listener before it answers the registration, and the
            # application handles its messages in order: one question it answers after that
            # comes back only once it knows.
            self.states(running)
        self.pump()

    def wait_event(self, match, timeout, what, since=0):
        """The first event heard since index `since` for which match(event) is true."""
        def found():
            for event in self.events[since:]:
                if match(event):
                    return event
            return None
        return self.wait(found, timeout, lambda: f"{what}; heard: {[e[:6] for e in self.events[since:][-12:]]}")

    def log_events(self, since=0):
        for event in self.events[since:]:
            log(f"  event {event[:6]}")
