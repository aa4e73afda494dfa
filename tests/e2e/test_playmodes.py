#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Play menu through the real window, in an empty folder: Alt+P picks a mode and the status
box says so; two players play a game to a win by clicks and another by keys, turn by turn as
the status box says, with the scores named for the pieces; then one game against the easy and
one against the unbeatable computer, which the player never wins. No game outside the default
mode asks for a name or leaves a file.
Usage: test_playmodes.py BINARY OUTDIR
"""

import os
import re
import sys

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

from desktop import Failure, layout, log  # noqa: E402
from desktop.atspi import Reader, choose, game_over, held, run_reader_test  # noqa: E402
from desktop.titles import GIVE_UP, MAIN_TITLE, NAME_PROMPT, WINNER  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

PICK = "Pick the PIECE you want to use in this game"
DRAW = "Nobody won this game, you are playing good"
CHOSEN = {
    "t": "Two players from the next New Game: Ball and Tube take turns",
    "e": "An easy computer plays from the next New Game",
    "u": "An unbeatable computer plays from the next New Game",
}
TOSS = re.compile(r"^(Ball|Tube) won the coin toss\. (Ball|Tube) to move\.$")

def other(piece):
    return "Tube" if piece == "Ball" else "Ball"



def test(session, binary):
    x = session.x
    folder = session.fresh_folder()
    game = session.start_game(binary, "playmodes", cwd=folder)
    main = x.wait_window(MAIN_TITLE)
    places = layout.Places(x.geometry(main))
    reader = Reader(session)
    app = reader.wait_application(game.pid, HANG_GUARD)
    cells = reader.wait_cells(app, HANG_GUARD)
    status = reader.wait_all(app, lambda o: o.get_role_name() == "text", 1, HANG_GUARD, "no status box")[0]

    def status_text():
        return reader.text(status)

    def wait_status(match, what):
        return reader.wait(lambda: match(status_text()), HANG_GUARD,
                           lambda: f"{what}: the status box reads {status_text()!r}")

    def board():
        return {n: held(reader.description(cells[n])) for n in range(1, 10)}

    def choose_mode(letter):
        # The menu by its Alt key, the entry by its underlined letter.
        x.key(main, "alt+p")
        x.wait(lambda: x.unmanaged_windows(game.pid), HANG_GUARD, "Alt+P did not open the Play menu")
        x.key(main, letter)
        wait_status(lambda t: t == CHOSEN[letter], f"Play > {letter}")
        log(f"Play menu, '{letter}': {CHOSEN[letter]!r}")

    def close_win_box(expected):
        wid = x.wait_window(WINNER)
        alerts = reader.wait(lambda: reader.find_all(app, lambda o: o.get_role_name() == "alert"), HANG_GUARD,
                             "the win box did not reach the reader as an alert")
        said = " ".join(reader.name(o) or reader.text(o) or "" for o in reader.find_all(alerts[0], bool))
        log(f"the win box says {said!r}")
        if not re.search(expected, said):
            raise Failure(f"the win box says {said!r}, expected {expected!r}")
        x.answer(wid, "Return")
        return said

    def no_record_asked(what):
        if not x.holds(lambda: not x.find_windows(NAME_PROMPT), 1.0):
            raise Failure(f"{what}: the game asked for a record holder's name")
        if os.listdir(folder):
            raise Failure(f"{what}: the game wrote {os.listdir(folder)}")

    def score(name):
        label = reader.wait_all(app, lambda o: o.get_name() == name, 1, HANG_GUARD, f"no score named {name!r}")[0]
        return reader.description(label)

    # --- two players -----------------------------------------------------------------------
    choose_mode("t")
    wins = {"Ball": 0, "Tube": 0}

    def two_player_game(how, pick, cells_of):
        """New Game, the first player's pick, then the opener's line against the other's two
        pieces; by the mouse or by keys."""
        if how == "clicks":
            x.click(*places.centre("SSCommand1"))
        else:
            x.key(main, "ctrl+n")
        wait_status(lambda t: t == PICK, "New Game")
        if how == "clicks":
            x.click(*places.centre("Image1" if pick == "Ball" else "Image2"))
        else:
            x.key(main, pick[0].lower())
        toss = wait_status(TOSS.match, "the coin toss")
        opener = toss.group(1)
        log(f"{how}: the first player picked the {pick}; the {opener} opens")
        if any(v != "empty" for v in board().values()):
            raise Failure(f"nobody should have moved after the toss: {board()}")
        line, others = cells_of
        order = [line[0], others[0], line[1], others[1], line[2]]
        turn = opener
        for i, n in enumerate(order):
            if how == "clicks":
                x.click(*places.cell_centre(n))
            else:
                x.key(main, str(n))
            reader.wait(lambda: held(reader.description(cells[n])) == turn, HANG_GUARD,
                        lambda: f"cell {n} reads {held(reader.description(cells[n]))!r}, expected the {turn}")
            if i < len(order) - 1:
                turn = other(turn)
                wait_status(lambda t: t == f"{turn} to move", f"after cell {n}")
        close_win_box(rf"\b{opener} won in\s+[\d.]+ seconds")
        wins[opener] += 1
        no_record_asked(f"two players by {how}")
        reader.wait(lambda: score("Ball wins") == str(wins["Ball"]) and score("Tube wins") == str(wins["Tube"]),
                    HANG_GUARD,
                    lambda: f"the scores read Ball {score('Ball wins')!r}, Tube {score('Tube wins')!r}; "
                            f"expected {wins}")
        log(f"{how}: the {opener} won; scores {wins}")

    two_player_game("clicks", "Ball", ((1, 2, 3), (4, 5)))
    two_player_game("keys", "Tube", ((7, 8, 9), (1, 2)))

    # --- against the easy and the unbeatable computer ----------------------------------------
    def computer_game(letter):
        choose_mode(letter)
        x.key(main, "ctrl+n")
        wait_status(lambda t: t == PICK, "New Game")
        x.key(main, "b")
        wait_status(lambda t: "coin toss" in t, "the coin toss")
        if status_text().startswith("The CPU won"):
            # Its opening piece is placed in the same click as the toss.
            reader.wait(lambda: "Tube" in board().values(), HANG_GUARD, "the computer won the toss and did not open")
        for _ in range(6):
            before = board()
            target = choose(before, "Ball", "Tube")
            x.key(main, str(target))
            reader.wait(lambda: held(reader.description(cells[target])) == "Ball", HANG_GUARD,
                        lambda: f"cell {target} reads {held(reader.description(cells[target]))!r} after its key")
            tubes = list(before.values()).count("Tube")

            def outcome():
                if x.find_windows(WINNER):
                    return "box"
                if status_text() == DRAW:
                    return "draw"
                return "reply" if list(board().values()).count("Tube") > tubes else None
            result = reader.wait(outcome, HANG_GUARD, "after the move neither the computer replied nor the game ended")
            if result == "reply" and game_over(board()):
                # The computer's line, or the board it filled, is judged by the timer's next pass.
                result = reader.wait(
                    lambda: "box" if x.find_windows(WINNER) else "draw" if status_text() == DRAW else None, HANG_GUARD,
                    "the board is over but neither a box nor a draw came")
            if result != "reply":
                break
        else:
            raise Failure(f"six moves and no end: {board()}")
        said = close_win_box(r"\bYou (won in|lost)\b") if result == "box" else DRAW
        no_record_asked(f"Play > {letter}")
        log(f"against the computer of '{letter}': {said!r}")
        return said

    computer_game("e")
    said = computer_game("u")
    if "You won" in said:
        raise Failure("the unbeatable computer lost a game")
    x.key(main, "ctrl+q")
    box = x.wait_window(GIVE_UP)
    x.answer(box, "y")
    if game.wait_exit() != 0:
        raise Failure("the game did not end with status 0")
    game.expect_silent()


if __name__ == "__main__":
    sys.exit(run_reader_test(test))
