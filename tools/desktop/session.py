# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one test: a fresh Xvfb screen managed by openbox (or another window
manager of desktop.managers, by name), with a D-Bus session bus, a home, a runtime folder and
an empty working folder nobody else uses.

Everything the session starts it ends on the way out, whatever the outcome, and it then checks
that no process started inside it (the game, a daemon, a helper of either) is still alive: each
carries the session's mark in its environment, so a process that slipped away (a daemon that
forked itself free, an activated service) is found and counted as a failure.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

from . import managers
from .failure import SKIP_STATUS, Failure, Skip, log
from .x import HANG_GUARD, X, running

MARK = "ZV_DESKTOP_SESSION"

# What the desktop around the test must not lend it: no session manager, no Wayland, no
# scaling or style from outside, no session bus but ours.
FOREIGN_PREFIXES = ("QT_", "WAYLAND_", "XDG_", "DBUS_", "SESSION_MANAGER", "DISPLAY", "XAUTHORITY")


_libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
PR_SET_PDEATHSIG = 1


def die_with_parent():
    """Run in the child before exec: it is killed when the test dies, even by SIGKILL (a
    timeout), so a killed test leaves no display or daemon behind either."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def stop_process(process, grace=3.0):
    """Ends a process we started, with its process group: politely first, then for certain."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass
    # Whatever the leader left behind in its group goes too.
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        pass
    return process.returncode


class Game:
    """A program under test, started in the session with its output in OUTDIR/NAME.log."""

    def __init__(self, session, args, name, env=None, cwd=None):
        self.session = session
        self.name = name
        self.log = os.path.join(session.logs, f"{name}.log")
        environment = dict(session.env)
        environment.update(env or {})
        with open(self.log, "wb") as out:
            self.process = subprocess.Popen(list(args), stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                            cwd=cwd or session.work, env=environment, start_new_session=True,
                                            preexec_fn=die_with_parent)
        self.pid = self.process.pid
        session.games.append(self)
        session.say(f"started {name}: pid {self.pid}")

    def running(self):
        return self.process.poll() is None and running(self.pid)

    def wait_exit(self, timeout=HANG_GUARD):
        """Waits for the program to end and returns its exit status."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} still runs {timeout} s later") from None

    def output(self):
        with open(self.log, errors="replace") as source:
            return source.read()

    def expect_silent(self):
        """A warning from the game or from Qt is a fault to mend: the game prints nothing."""
        if os.path.getsize(self.log):
            raise Failure(f"{self.name} printed to its output ({self.log})")

    def stop(self):
        return stop_process(self.process)


class Session:
    """A private desktop; use it as a context manager.

    outdir: where logs, screenshots and failure pictures go (a temporary folder, kept only
        after a failure, when None).
    screen: (width, height) of the Xvfb screen.
    window_manager: the name of a window manager in desktop.managers.MANAGERS ("openbox" for
        True, the default); False for a bare X server. One that is not installed or cannot start
        on Xvfb makes the session a Skip with the reason.
    bus: False for no D-Bus session bus; its address is then 'disabled:', so that no client
        autolaunches one behind the session's back.
    env: extra environment for everything started in the session; a value None removes it.
    daemons: callables run with the session once the display, the window manager and the bus
        are up, to start what else a test needs (they call session.spawn, and may add to
        session.env what the programs started after them must see).
    say: where the session's progress lines go (stdout by default).

    Subclasses may replace start_display() and start_window_manager() (another display server
    or compositor) and extend environment() and required_tools().
    """

    def __init__(self, outdir=None, *, screen=(1280, 1024), depth=24, window_manager=True, bus=True,
                 env=None, daemons=(), say=log):
        self.outdir = os.path.abspath(outdir) if outdir else None
        self.screen = screen
        self.depth = depth
        self.window_manager = window_manager
        self.bus = bus
        self.extra_env = dict(env or {})
        self.daemons = list(daemons)
        self.say = say
        self.token = uuid.uuid4().hex
        self.dir = None
        self.logs = None
        self.env = None
        self.x = None
        self.display = None
        self.processes = []  # helpers and daemons, stopped in reverse order
        self.games = []  # programs under test, stopped first
        self.folders = 0
        self.failures = 0

    # --- start -----------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def required_tools(self):
        """The programs the session and the X helpers run; a subclass adds its own."""
        tools = ["Xvfb", "xdotool", "xwininfo", "xprop", "xdpyinfo", "import"]
        if self.window_manager:
            tools.append("wmctrl")  # the manager's own programs are managers.start's to check
        if self.bus:
            tools.append("dbus-daemon")
        return tools

    def start(self):
        missing = [tool for tool in self.required_tools() if not shutil.which(tool)]
        if missing:
            raise Skip(f"not installed: {', '.join(missing)} (make deps-test installs them)")
        self.dir = tempfile.mkdtemp(prefix="zv-desktop.")
        self.home = os.path.join(self.dir, "home")
        self.runtime = os.path.join(self.dir, "runtime")
        self.work = os.path.join(self.dir, "work")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        os.chmod(self.runtime, 0o700)
        os.makedirs(self.work)
        self.logs = self.outdir or os.path.join(self.dir, "logs")
        os.makedirs(self.logs, exist_ok=True)
        self.env = self.environment()
        if self.bus:
            self.start_bus()
        self.start_display()
        self.x = X(self.env)
        if self.window_manager:
            self.start_window_manager()
        for daemon in self.daemons:
            daemon(self)
        self.say(f"session {self.display}, {self.screen[0]}x{self.screen[1]}, working folder {self.work}, "
                 f"output {self.logs}")

    def environment(self):
        """What every program in the session sees."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(FOREIGN_PREFIXES)}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1",
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        env[MARK] = self.token
        for key, value in self.extra_env.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        return env

    def spawn(self, args, log_name, ready=None, timeout=HANG_GUARD, what=None, **options):
        """Starts a helper or daemon with both outputs in LOGS/log_name, in a process group of
        its own; it is ended on the way out. With `ready`, waits until ready() is true while
        the process lives, at most `timeout` seconds."""
        options.setdefault("env", self.env)
        options.setdefault("stdin", subprocess.DEVNULL)
        path = os.path.join(self.logs, log_name)
        with open(path, "ab") as out:
            process = subprocess.Popen(list(args), stdout=out, stderr=subprocess.STDOUT, start_new_session=True,
                                       preexec_fn=die_with_parent, **options)
        self.processes.append(process)
        if ready is not None:
            deadline = time.monotonic() + timeout
            while not ready():
                if process.poll() is not None or time.monotonic() >= deadline:
                    raise Failure(f"{what or args[0]} did not start; its log {path}:\n{self.tail(path)}")
                time.sleep(0.05)
        return process

    def read_announcement(self, args, log_name, what, timeout=HANG_GUARD, **options):
        """Starts a daemon that writes one line on a file descriptor once it serves (Xvfb's
        display number, dbus-daemon's address); returns the process and the line."""
        read_end, write_end = os.pipe()
        try:
            argv = [a.format(fd=write_end) for a in args]
            process = self.spawn(argv, log_name, pass_fds=(write_end,), **options)
            os.close(write_end)
            write_end = None
            line = b""
            deadline = time.monotonic() + timeout
            while not line.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 256) if ready else b""
                if not chunk:
                    path = os.path.join(self.logs, log_name)
                    raise Failure(f"{what} did not start; its log {path}:\n{self.tail(path)}")
                line += chunk
            return process, line.decode().strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def start_bus(self):
        address = "unix:path=" + os.path.join(self.runtime, "bus")
        _, printed = self.read_announcement(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address, "--print-address={fd}"],
            "dbus.log", "the D-Bus session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = printed or address

    def start_display(self):
        # Xvfb picks a free display itself and writes its number once it accepts clients.
        _, number = self.read_announcement(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x{self.depth}",
             "-nolisten", "tcp", "-noreset"], "xvfb.log", "Xvfb")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def start_window_manager(self):
        managers.start(self, self.window_manager_name())

    def window_manager_name(self):
        """The name of the session's window manager in desktop.managers, None without one."""
        if not self.window_manager:
            return None
        return "openbox" if self.window_manager is True else self.window_manager

    # --- use -------------------------------------------------------------------------------

    def start_game(self, binary, name, env=None, args=(), cwd=None):
        """Starts the program under test in the working folder (or `cwd`), with extra
        environment; its output goes to LOGS/NAME.log."""
        return Game(self, [binary, *args], name, env, cwd)

    def fresh_folder(self):
        """Another empty folder, for a program that must not find what an earlier one left."""
        self.folders += 1
        path = os.path.join(self.dir, f"work{self.folders}")
        os.makedirs(path)
        return path

    def output_path(self, name):
        return os.path.join(self.logs, name)

    def screenshot(self, name, window="root"):
        """Saves the screen (or a window) as LOGS/NAME.png; returns the path."""
        return self.x.save_screenshot(self.output_path(name + ".png"), window)

    def report(self, message, prefix="failure"):
        """Prints a failure with what the screen showed: the windows, a screenshot, the end of
        what the last program printed."""
        self.failures += 1
        lines = [f"FAIL: {message}"]
        if self.x is not None:
            try:
                lines.append(self.x.window_list())
                lines.append("screenshot: " + self.screenshot(f"{prefix}-{self.failures}"))
            except (Failure, OSError) as error:
                lines.append(f"(no screenshot: {error})")
        if self.games and os.path.getsize(self.games[-1].log):
            lines.append(f"--- {self.games[-1].name} printed ({self.games[-1].log}):")
            lines.append(self.tail(self.games[-1].log))
        print("\n".join(lines), file=sys.stderr, flush=True)

    def fresh_log(self, name):
        """LOGS/name for a helper about to be spawned with it, an earlier run's log removed:
        spawn appends, and what the helper says is read back from there."""
        path = self.output_path(name)
        if os.path.exists(path):
            os.remove(path)
        return path

    @staticmethod
    def read_log(path):
        """What has been written to a log so far; '' before its file exists."""
        try:
            with open(path, errors="replace") as source:
                return source.read()
        except OSError:
            return ""

    @staticmethod
    def tail(path, count=30):
        try:
            with open(path, errors="replace") as source:
                return "".join(source.readlines()[-count:])
        except OSError:
            return "(no log)"

    # --- stop ------------------------------------------------------------------------------

    def marked_processes(self):
        """Ids of the live processes that carry this session's mark."""
        needle = f"{MARK}={self.token}".encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as source:
                    if needle in source.read().split(b"\0") and running(entry):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    @staticmethod
    def describe(pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as source:
                command = source.read().replace(b"\0", b" ").decode(errors="replace").strip()
            return f"{pid} {command}"
        except OSError:
            return str(pid)

    def __exit__(self, kind, value, _traceback):
        if kind is not None and issubclass(kind, Skip):
            kind = value = None  # nothing went wrong: end the session as after a pass
        if kind is not None and not getattr(value, "reported", False):
            self.report(value if isinstance(value, Failure) else f"{kind.__name__}: {value}")
            if isinstance(value, Failure):
                value.reported = True
        for game in reversed(self.games):
            game.stop()
        for process in reversed(self.processes):
            stop_process(process)
        left = self.marked_processes() if self.env else []
        if left:
            described = [self.describe(pid) for pid in left]
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            deadline = time.monotonic() + 5
            while any(running(pid) for pid in left) and time.monotonic() < deadline:
                time.sleep(0.05)
        if self.dir:
            if kind is not None and self.outdir is None and self.logs:
                # What the programs printed tells why a run failed: keep it.
                kept = tempfile.mkdtemp(prefix="zv-desktop-logs.")
                shutil.copytree(self.logs, kept, dirs_exist_ok=True)
                print(f"logs kept in {kept}", file=sys.stderr, flush=True)
            shutil.rmtree(self.dir, ignore_errors=True)
        if left:
            message = "processes started in the session outlived it: " + "; ".join(described)
            if kind is None:
                raise Failure(message)
            print(f"FAIL: {message}", file=sys.stderr, flush=True)
        return False


def run_test(test, argv=None, session_class=Session, **options):
    """The main of a real-window test: `test(session, binary)` runs in a fresh Session whose
    output folder is the second argument. Prints PASS, FAIL with the reason, or SKIP with the
    reason (status 77); the exit status says which.

        sys.exit(run_test(my_test))   # my_test.py BINARY OUTDIR
    """
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) != 2:
        print(f"usage: {os.path.basename(sys.argv[0])} BINARY OUTDIR", file=sys.stderr)
        return 2
    binary, outdir = os.path.realpath(argv[0]), os.path.abspath(argv[1])
    if not os.access(binary, os.X_OK):
        print(f"FAIL: {binary} is not a program", file=sys.stderr)
        return 1
    os.makedirs(outdir, exist_ok=True)
    # Failure pictures of an earlier run would mislead whoever looks at this one.
    for name in os.listdir(outdir):
        if name.endswith(".png") and (name.startswith("failure-") or name.startswith("player-failure-")):
            os.remove(os.path.join(outdir, name))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
    try:
        with session_class(outdir, **options) as session:
            test(session, binary)
    except Skip as skip:
        print(f"SKIP: {skip}", flush=True)
        return SKIP_STATUS
    except Failure as failure:
        if not getattr(failure, "reported", False):
            print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1
    print("PASS", flush=True)
    return 0
