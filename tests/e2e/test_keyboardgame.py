#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game from the keyboard alone, with xdotool keys and no pointer, followed as a screen
reader follows it: Ctrl+N puts the focus on the Ball picture, B picks it and puts the focus on
the board's cursor cell (whose thick frame is seen on the screen), arrows walk the cursor and
Space plays there, digits play directly, and the game ends in an announcement: the "We have a
winner" box, which reaches the reader as an alert, or the draw's status text, which reaches it
as a notification.
Usage: test_keyboardgame.py BINARY OUTDIR
"""

import sys

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

from desktop import Failure, layout, log  # noqa: E402
from desktop.atspi import Reader, cell_number, choose, game_over, held, run_reader_test  # noqa: E402
from desktop.titles import MAIN_TITLE, WINNER  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

DRAW = "Nobody won this game, you are playing good"
KEY_MARK = (0, 0, 192)  # the cursor's thick frame, inside the thin hover frame




def arrows(start, target):
    """The arrow keys that walk the cursor from one cell to another."""
    (r0, c0), (r1, c1) = divmod(start - 1, 3), divmod(target - 1, 3)
    return (["Down"] * (r1 - r0) + ["Up"] * (r0 - r1) + ["Right"] * (c1 - c0) + ["Left"] * (c0 - c1))


def test(session, binary):
    game = session.start_game(binary, "game")
    x = session.x
    main = x.wait_window(MAIN_TITLE)
    reader = Reader(session)
    app = reader.wait_application(game.pid, HANG_GUARD)
    cells = reader.wait_cells(app, HANG_GUARD)
    reader.listen("object:state-changed:focused", "object:state-changed:showing", running=cells[5])

    def focused_since(start, match, what):
        return reader.wait_event(lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1 and match(e),
                                 HANG_GUARD, what, start)

    def board():
        return {n: held(reader.description(cells[n])) for n in range(1, 10)}

    def box():
        found = x.find_windows(WINNER)
        return found[0] if found else None

    def drawn(since):
        # Told at the end of the message of the move that filled the board.
        return any(e.type == "object:state-changed:showing" and e.role == "notification"
                   and (e.description or "").endswith(DRAW) for e in reader.events[since:])

    start = len(reader.events)
    x.key(main, "ctrl+n")
    focused_since(start, lambda e: e.role == "push button" and e.name == "Ball",
                  "after Ctrl+N the focus is not on the Ball picture")
    start = len(reader.events)
    x.key(main, "b")
    heard = focused_since(start, lambda e: cell_number(e.name) is not None,
                          "after B the focus is not on a cell of the board")
    cursor = cell_number(heard.name)
    log(f"the Ball is picked; the cursor stands on cell {cursor}")

    # On the screen the cursor's cell carries the keyboard's frame, and no other cell does.
    places = layout.Places(x.geometry(main))

    def marked_cells():
        shot = x.screenshot()
        marked = []
        for n in range(1, 10):
            x0, y0, _, y1 = places.rect(f"Image{n + 2}")
            if shot.pixel(round(x0 + 3 * places.scale), round((y0 + y1) / 2)) == KEY_MARK:
                marked.append(n)
        return marked
    x.wait(lambda: marked_cells() == [cursor], HANG_GUARD, lambda: f"the keyboard's frame is on cells {marked_cells()}")

    game_start = start
    for move in range(1, 6):
        before = board()
        target = choose(before, "Ball", "Tube")
        start = len(reader.events)
        if move == 1:
            # The first move walks the cursor there and plays with Space (Return if it stands there).
            keys = arrows(cursor, target) + (["space"] if cursor != target else ["Return"])
        else:
            keys = [str(target)]
        log(f"move {move}: board {before}, keys {keys}")
        x.key(main, *keys)
        reader.wait(lambda: reader.description(cells[target]) == "taken by Ball", HANG_GUARD,
                    lambda: f"cell {target} reads {reader.description(cells[target])!r} after {keys}")
        if move == 1 and cursor != target:
            focused_since(start, lambda e: cell_number(e.name) == target, f"the cursor did not reach cell {target}")
        cursor = target
        tubes = list(before.values()).count("Tube")
        outcome = reader.wait(
            lambda: ("box" if box() else "draw" if drawn(game_start) else
                     "reply" if list(board().values()).count("Tube") > tubes else None),
            HANG_GUARD, "after the move neither the computer replied nor the game ended")
        if outcome == "reply" and game_over(board()):
            # The computer's line, or the board it filled, is judged at the timer's next pass.
            outcome = reader.wait(lambda: "box" if box() else "draw" if drawn(game_start) else None, HANG_GUARD,
                                  "the board is over but neither a box nor a draw came")
        log(f"move {move}: {outcome}")
        if outcome != "reply":
            break
    else:
        raise Failure(f"five moves and no end: {board()}")

    if outcome == "draw":
        log("the draw was announced as a notification")
    else:
        wid = x.wait_window(WINNER)
        alerts = reader.wait(lambda: reader.find_all(app, lambda o: o.get_role_name() == "alert"), HANG_GUARD,
                             "the box did not reach the reader as an alert")
        said = " ".join(reader.name(o) or reader.text(o) or "" for o in reader.find_all(alerts[0], bool))
        log(f"the alert says: {said!r}")
        if "You won in" not in said and "You lost" not in said:
            raise Failure(f"the alert says {said!r}")
        # Every box keeps its keyboard answer.
        x.answer(wid, "Return")
    game.expect_silent()


if __name__ == "__main__":
    sys.exit(run_reader_test(test))
