#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Take back, Hint and Statistics on the real window, in a folder whose record.dat holds a slow
record: Ctrl+T opens the Statistics window, which is read from the accessibility tree (a table
with row and column headers) and stays open; each game against the default computer takes a
move back with Ctrl+Z (the board and the status box follow, the reader hears each piece taken
back) and is then played by the hints of Ctrl+H, each heard as "Hint: Row R, column C" and its
green frame seen on the screen in that cell, until a game is won. The win asks for no name and
leaves record.dat byte for byte; the Statistics window, still open, shows the games as they
ended, read from the screen by OCR and from the tree.
Usage: test_assist.py BINARY OUTDIR
"""

import os
import re
import sys
import time

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

import boxes  # noqa: E402
from desktop import Failure, layout, log  # noqa: E402
from desktop.atspi import Reader, cell_number, choose, held, run_reader_test  # noqa: E402
from desktop.titles import MAIN_TITLE, NAME_PROMPT, WINNER  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

PICK = "Pick the PIECE you want to use in this game"
DRAW = "Nobody won this game, you are playing good"
FIRST_TAKE_BACK = "Move taken back. This game can no longer set the best record."
STATISTICS = "Statistics"
SLOW_RECORD = b'99.5,"12-19-1996","Slow"\r\n'
ROWS = ["The computer", "The easy computer", "The unbeatable computer", "Two players"]
COLUMNS = ["Played", "Won", "Lost", "Drawn", "Longest run of wins", "Fastest win (seconds)"]
# The hint's frame, as the game draws it.
HINT_GREEN = (0, 160, 0)
MAX_GAMES = 30


def told(reader, since):
    return [(e.name, e.description) for e in reader.events[since:]
            if e.type == "object:state-changed:showing" and e.role == "notification" and e.detail1 == 1]


def test(session, binary):
    x = session.x
    folder = session.fresh_folder()
    record = os.path.join(folder, "record.dat")
    with open(record, "wb") as out:
        out.write(SLOW_RECORD)
    reader = Reader(session)
    reader.listen("object:state-changed:showing")
    game = session.start_game(binary, "assist", cwd=folder)
    main = x.wait_window(MAIN_TITLE)
    places = layout.Places(x.geometry(main))
    app = reader.wait_application(game.pid, HANG_GUARD)
    cells = reader.wait_cells(app, HANG_GUARD)
    status = reader.wait_all(app, lambda o: o.get_role_name() == "text" and o.get_name() == "Status Messages:", 1,
                             HANG_GUARD, "no status box")[0]

    def status_text():
        return reader.text(status)

    def wait_status(match, what):
        return reader.wait(lambda: match(status_text()), HANG_GUARD,
                           lambda: f"{what}: the status box reads {status_text()!r}")

    def board():
        return {n: held(reader.description(cells[n])) for n in range(1, 10)}

    # --- the Statistics window, as the tree gives it ----------------------------------------
    x.key(main, "ctrl+t")
    stats = x.wait_window(STATISTICS)

    def table():
        found = reader.find_all(app, lambda o: o.get_role_name() == "table" and o.get_name() == "Games since the start")
        return found[0] if found else None

    grid = reader.wait(table, HANG_GUARD, "the Statistics window shows no table named 'Games since the start'")

    def read_table():
        """{(row header, column header): text} through the table's cells and their headers."""
        t = reader.fresh(grid)
        if t.get_n_rows() != 4 or t.get_n_columns() != 6:
            raise Failure(f"the table has {t.get_n_rows()} rows and {t.get_n_columns()} columns")
        read = {}
        for r in range(4):
            row_header = t.get_row_description(r)
            for c in range(6):
                column_header = t.get_column_description(c)
                cell = reader.fresh(t.get_accessible_at(r, c))
                read[(row_header, column_header)] = cell.get_name()
        return read

    def check_table(played, won, what):
        read = read_table()
        headers = sorted({k[0] for k in read}), sorted({k[1] for k in read})
        if headers != (sorted(ROWS), sorted(COLUMNS)):
            raise Failure(f"{what}: the table's headers are {headers}")
        if read[("The computer", "Played")] != str(played) or read[("The computer", "Won")] != str(won):
            raise Failure(f"{what}: against the computer the table reads {[(k, v) for k, v in read.items() if k[0] == 'The computer']}")
        for row in ROWS[1:]:
            if read[(row, "Played")] != "0":
                raise Failure(f"{what}: {row} played {read[(row, 'Played')]!r}")
        return read

    reader.wait(lambda: check_table(0, 0, "at the start"), HANG_GUARD, "the table never read as empty")
    fastest = read_table()[("The computer", "Fastest win (seconds)")]
    if fastest != "no win yet":
        raise Failure(f"with no win the fastest win reads {fastest!r} to the reader")
    log("the Statistics window's table: 4 opponents by 6 counts, each cell with its row and column header")

    # --- games against the default computer, each with a take-back, played by the hints -----
    def hint_frame_in(n, shot):
        x0, y0, x1, y1 = (round(v) for v in places.rect(f"Image{n + 2}"))
        return sum(1 for yy in range(y0, y1, 2) for xx in range(x0, x1) if shot.pixel(xx, yy) == HINT_GREEN)

    def ask_hint():
        """Ctrl+H until its frame is seen on the screen: the frame shows for a moment, and a
        machine too busy to look within it is asked again. The hinted cell, from the reader."""
        deadline = time.monotonic() + HANG_GUARD
        while True:
            since = len(reader.events)
            x.key(main, "ctrl+h")
            heard = reader.wait(lambda: [t for t in told(reader, since) if t[0] == "Hint"], HANG_GUARD,
                                "Ctrl+H told the reader no hint")
            n = cell_number(heard[0][1])
            if n is None:
                raise Failure(f"the hint is told as {heard[0]!r}")
            if board()[n] != "empty":
                raise Failure(f"the hint names cell {n}, which holds {board()[n]}")
            moment = time.monotonic() + 2.0
            while time.monotonic() < moment:
                shot = x.screenshot()
                if hint_frame_in(n, shot) > 0:
                    others = [m for m in range(1, 10) if m != n and hint_frame_in(m, shot)]
                    if others:
                        raise Failure(f"the hint frames cells {others} besides {n}")
                    return n, shot
            shot.save_png(session.output_path("hint-missed.png"))
            if time.monotonic() > deadline:
                raise Failure(f"the hint's frame never showed in cell {n}")
            log("the hint's frame was gone before the screen was read; asking again")

    def move(n, tubes_before):
        """Plays cell n; 'reply', 'box' or 'draw'."""
        x.key(main, str(n))
        reader.wait(lambda: board()[n] == "Ball", HANG_GUARD, f"cell {n} did not take the Ball")

        def outcome():
            if x.find_windows(WINNER):
                return "box"
            if status_text() == DRAW:
                return "draw"
            return "reply" if list(board().values()).count("Tube") > tubes_before else None
        result = reader.wait(outcome, HANG_GUARD, "after the move neither the computer replied nor the game ended")
        if result == "reply" and (not [v for v in board().values() if v == "empty"] or game_has_line(board())):
            result = reader.wait(lambda: "box" if x.find_windows(WINNER) else "draw" if status_text() == DRAW else None,
                                 HANG_GUARD, "the board is over but neither a box nor a draw came")
        return result

    def game_has_line(b):
        return any(len({b[m] for m in line}) == 1 and b[line[0]] != "empty"
                   for line in ((1, 2, 3), (4, 5, 6), (7, 8, 9), (1, 4, 7), (2, 5, 8), (3, 6, 9), (1, 5, 9), (3, 5, 7)))

    games = 0
    frame_seen = False
    while True:
        games += 1
        if games > MAX_GAMES:
            raise Failure(f"no win in {MAX_GAMES} games played by the hints")
        x.key(main, "ctrl+n")
        wait_status(lambda t: t == PICK, "New Game")
        x.key(main, "b")
        wait_status(lambda t: "coin toss" in t, "the coin toss")
        if status_text().startswith("The CPU won"):
            reader.wait(lambda: "Tube" in board().values(), HANG_GUARD, "the computer won the toss and did not open")
        if games == 1:
            # Nothing to take back before the first move.
            before, said = board(), status_text()
            x.key(main, "ctrl+z")
            if not x.holds(lambda: board() == before and status_text() == said, 1.0):
                raise Failure(f"Ctrl+Z before the first move changed the game: {board()}, {status_text()!r}")

        # The first move, then it and the reply taken back.
        before = board()
        result = move(choose(before, "Ball", "Tube"), list(before.values()).count("Tube"))
        if result != "reply":
            raise Failure(f"the first move ended the game: {result}")
        since = len(reader.events)
        x.key(main, "ctrl+z")
        wait_status(lambda t: t == FIRST_TAKE_BACK, "Ctrl+Z")
        reader.wait(lambda: board() == before, HANG_GUARD, lambda: f"after Ctrl+Z the board reads {board()}, not {before}")
        taken = reader.wait(lambda: [t for t in told(reader, since) if t[0] == "Taken back"] if len(
            [t for t in told(reader, since) if t[0] == "Taken back"]) == 2 else None, HANG_GUARD,
            lambda: f"the reader heard {told(reader, since)} of the take-back")
        if games == 1:
            log(f"Ctrl+Z: {[f'{a}: {b}' for a, b in taken]}, then the status {FIRST_TAKE_BACK!r}")

        # Played by the hints to the end.
        while True:
            tubes = list(board().values()).count("Tube")
            n, shot = ask_hint()
            if not frame_seen:
                shot.save_png(session.output_path("hint.png"))
                frame_seen = True
                log(f"the hint's frame seen in cell {n}")
                # It goes by itself after its moment.
                x.wait(lambda: hint_frame_in(n, x.screenshot()) == 0, HANG_GUARD, "the hint's frame never went")
            result = move(n, tubes)
            if result != "reply":
                break
        if result == "draw":
            log(f"game {games}: a draw")
            continue
        wid = x.wait_window(WINNER)
        alerts = reader.wait(lambda: reader.find_all(app, lambda o: o.get_role_name() == "alert"), HANG_GUARD,
                             "the box did not reach the reader as an alert")
        said = " ".join(reader.name(o) or reader.text(o) or "" for o in reader.find_all(alerts[0], bool))
        x.answer(wid, "Return")
        if "You won" in said:
            log(f"game {games}: won after a take-back ({said!r})")
            break
        log(f"game {games}: {said!r}")

    # --- the win sets no record --------------------------------------------------------------
    if not x.holds(lambda: not x.find_windows(NAME_PROMPT), 1.0):
        raise Failure("a win after a take-back asked for a record holder's name")
    with open(record, "rb") as kept:
        if kept.read() != SLOW_RECORD:
            raise Failure("a win after a take-back changed record.dat")
    if sorted(os.listdir(folder)) != ["record.dat"]:
        raise Failure(f"the folder holds {sorted(os.listdir(folder))}")
    log("the win asked for no name and left record.dat byte for byte")

    # --- the Statistics window followed the games --------------------------------------------
    read = reader.wait(lambda: check_table(games, 1, "after the win"), HANG_GUARD, "the table did not follow the games")
    fastest = read[("The computer", "Fastest win (seconds)")]
    if not re.fullmatch(r"\d+(\.\d+)?", fastest or ""):
        raise Failure(f"the fastest win reads {fastest!r}")
    log(f"the table after {games} games: {[(k[1], v) for k, v in read.items() if k[0] == 'The computer']}")
    # Read as the player meets it on coming back to it: active, its title bar lit.
    x.activate(stats)
    ocr = boxes.Reader(session, 1)
    summary = f"{games} game{'s' if games != 1 else ''} played since the game started."
    # The tree gave every header above; the screen is read for what the OCR reads reliably
    # (it runs the last row's header into its numbers and a long header's words together).
    ocr.read_box(stats, STATISTICS, [summary, *ROWS[:3], "Played Won Lost Drawn", "Fastest win (seconds)",
                                     "With two players, won and lost are counted for the Ball."], "statistics")
    ocr.settle()
    game.expect_silent()


if __name__ == "__main__":
    sys.exit(run_reader_test(test))
