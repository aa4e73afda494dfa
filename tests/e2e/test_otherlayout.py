#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The piece keys under a keyboard layout of another script, on the real window: with the
Russian layout active (the US one second, as a Russian desktop has them), the game in English
takes the Tube by the key that carries T on a Latin layout, which types "е" here, and the Ball
by the one that carries B ("и"); the cell the player then takes reads as that piece's, as a
screen reader finds it.
Usage: test_otherlayout.py BINARY OUTDIR
"""

import shutil
import sys

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

from desktop import Failure, log  # noqa: E402
from desktop.atspi import Reader, cell_number, held, run_reader_test  # noqa: E402
from desktop.titles import MAIN_TITLE  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

SKIP = 77
# The keysyms the Russian layout gives the two keys, and the piece each must take.
PICKS = [("Cyrillic_ie", "Tube"), ("Cyrillic_i", "Ball")]


def test(session, binary):
    x = session.x
    x.run(["setxkbmap", "-layout", "ru,us"])
    game = session.start_game(binary, "game")
    main = x.wait_window(MAIN_TITLE)
    reader = Reader(session)
    app = reader.wait_application(game.pid, HANG_GUARD)
    cells = reader.wait_cells(app, HANG_GUARD)
    reader.listen("object:state-changed:focused", running=cells[5])

    def focused_since(start, match, what):
        return reader.wait_event(lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1 and match(e),
                                 HANG_GUARD, what, start)

    def board():
        return {n: held(reader.description(cells[n])) for n in range(1, 10)}

    for keysym, piece in PICKS:
        start = len(reader.events)
        # Ctrl+N reaches the menu's shortcut through the Latin layout, as Qt finds it.
        x.key(main, "ctrl+n")
        focused_since(start, lambda e: e.role == "push button" and e.name == "Ball",
                      "after Ctrl+N the focus is not on the Ball picture")
        reader.wait(lambda: all(v == "empty" for v in board().values()), HANG_GUARD, "New Game left pieces")
        start = len(reader.events)
        x.key(main, keysym)
        focused_since(start, lambda e: cell_number(e.name) is not None,
                      f"after {keysym} no piece was taken: the focus is not on the board")
        # The computer may have opened; the player's first move then shows whose piece is whose.
        before = board()
        target = next(n for n in (5, 1, 3, 7, 9, 2, 4, 6, 8) if before[n] == "empty")
        x.key(main, str(target))
        reader.wait(lambda: board()[target] != "empty", HANG_GUARD, f"cell {target} was not taken")
        taken = board()[target]
        if taken != piece:
            raise Failure(f"{keysym} took the {taken}, not the {piece}")
        log(f"{keysym}, on the key of the Latin {piece[0]}, took the {piece}")
    game.expect_silent()


if __name__ == "__main__":
    if not shutil.which("setxkbmap"):
        print("SKIP: setxkbmap is not installed (x11-xkb-utils)")
        sys.exit(SKIP)
    sys.exit(run_reader_test(test))
