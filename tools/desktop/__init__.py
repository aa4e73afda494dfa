# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop toolkit: real-window tests and benchmarks drive the shipped game through it.

Standard library only; the X work is done by Xvfb, openbox, xdotool, xwininfo, xprop, wmctrl
and ImageMagick (scripts/deps.sh test installs them).

    session.py  Session: a private desktop (Xvfb + openbox + D-Bus session bus + fresh home,
                runtime folder and working folder) that ends everything it started and fails
                when a process outlives it; Game: the program under test; run_test: a test's main.
    x.py        X: find windows (title, process, class), bounded waits, pointer, clicks, keys,
                geometry with the frame, screenshots and pixels.
    image.py    screenshots as pixels: PPM reading, colour runs, sharpness of a redrawn picture.
    ocr.py      Ocr: texts read off pictures with tesseract, the readings of a test made in
                passes (one run of it for many pictures) and its checks run once they are in.
    layout.py   the main window's layout, parsed from flow/ui/form1layout.inc (the table the
                game is built from), and Places: screen points on a shown window at any scale.
    board.py    BoardReader: cells, piece chooser, red markers and scores read from a screenshot.
    titles.py   the titles of the game's windows and boxes, written once.
    player.py   Player: plays to a win through the pointer and the screen; move strategies; the
                Best Record dialog as a player meets it.
    weston.py   WestonSession: weston with XWayland as the compositor inside the session's Xvfb.
    managers.py the window managers a session can run by name (openbox, xfwm4, metacity, mutter,
                fluxbox, IceWM, kwin_x11): start one and wait until it is at work, skip when it cannot
                start, and sync(session) to know it has handled what was asked of it.

Writing a new real-window test
------------------------------
A test is a Python file in tests/e2e/ named test_*.py; CMake registers each with the label
e2e, a timeout and its output folder build/tests/e2e-output/<name>/, and runs it as

    PYTHONPATH=tools:tests/e2e python3 tests/e2e/test_thing.py BINARY OUTDIR

(the environment comes from tests/CMakeLists.txt, with PYTHONDONTWRITEBYTECODE=1, so that no
cache is left beside the sources).

It looks like this:

    from desktop import Failure, log, run_test
    from desktop.titles import MAIN_TITLE

    def test(session, binary):
        game = session.start_game(binary, "thing")           # output in OUTDIR/thing.log
        x = session.x
        main = x.wait_window(MAIN_TITLE)                     # bounded by the hang guard
        x.click_in(main, 100, 50)
        if x.pixel(10, 10) != (255, 255, 255):
            raise Failure("what was seen instead")            # a screenshot lands in OUTDIR
        game.expect_silent()                                 # the game prints nothing

    if __name__ == "__main__":
        sys.exit(run_test(test))

Raise Failure with what you saw; the session then prints the mapped windows, saves
OUTDIR/failure-N.png and the end of the game's output, and ends everything. Raise Skip with
the reason when the machine lacks what the test needs (a program, root for a root-only check):
the test then ends with status 77, which CTest counts as skipped and ./test lists at the end;
skip_part(reason) says the same of one part while the rest runs. The game runs in
session.work, an empty folder (its record.dat lands there); session.fresh_folder() gives another.
Take places on the main window from layout.py (layout.Places(x.geometry(main)).centre("SSCommand1")),
never from numbers of your own: the table is the one place a moved control is edited.
Wait on a condition, never on a fixed sleep alone: x.wait(condition, HANG_GUARD, "what did not
happen") returns the condition's value or fails; x.wait_steady(look, HANG_GUARD, what) returns
a picture once it stops changing (a window just mapped may not be painted yet). The bound of a
wait for what is bound to happen is HANG_GUARD (desktop.x), which only guards against a hang:
tests run side by side, on a machine that may be busy, and their verdict must not depend on it.
x.holds(condition, seconds) checks that something stays so, only where nothing else can be
observed: a busy machine may make it pass too easily, never fail.

Extending the session
---------------------
- Options: Session(outdir, screen=(w, h), window_manager=False, bus=False,
  env={"VAR": "value", "OTHER": None}) (None removes a variable); window_manager="fluxbox" (any
  name in desktop.managers.MANAGERS) for another window manager than openbox.
- Extra daemons: Session(outdir, daemons=[start_thing]) where start_thing(session) calls
  session.spawn(args, "thing.log", ready=lambda: ...); the session ends them, last started
  first, and they inherit its environment (display, bus, home, runtime folder, mark).
- Another display server: subclass Session and replace start_display() (set self.display and
  self.env) and start_window_manager(); extend environment() for what every client must see
  and required_tools() for the programs it runs.
- run_test(test, session_class=MySession, **options) runs the test in that class and passes
  the options on to it.
"""

from .failure import Failure, Skip, log, skip_part
from .image import Image
from . import layout
from .session import Game, Session, run_test
from .x import X, processes_of, running

__all__ = ["Failure", "Game", "Image", "Session", "Skip", "X", "layout", "log", "processes_of", "run_test", "running",
           "skip_part"]
