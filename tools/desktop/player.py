# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The player: plays the real game as a person would, clicking with the pointer and reading the
board from screenshots, with no help from inside the program; the real-window tests and the
bench play through it. Also the strategies it chooses moves by, and the Best Record dialog as
the player meets it.
"""

import os
import random
import re
import time

from . import layout
from .board import EMPTY, LINES, MINE, THEIRS, BoardReader, completing, forks, has_line, show
from .failure import Failure, log
from .image import read_ppm
from .titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE, NAME_PROMPT, RECORD_FILE, WINNER
from .x import HANG_GUARD, processes_of



# --- strategies --------------------------------------------------------------------------

def choose(board, rng=random):
    """Win, block, fork, block a fork, centre, the corner opposite theirs, a corner, a side."""
    for candidates in (completing(board, MINE), completing(board, THEIRS), forks(board, MINE),
                       forks(board, THEIRS)):
        if candidates:
            return candidates[0]
    if board[4] == EMPTY:
        return 5
    for corner, opposite in ((1, 9), (3, 7), (7, 3), (9, 1)):
        if board[corner - 1] == THEIRS and board[opposite - 1] == EMPTY:
            return opposite
    corners = [c for c in (1, 3, 7, 9) if board[c - 1] == EMPTY]
    if corners:
        return rng.choice(corners)
    return rng.choice([n for n in range(1, 10) if board[n - 1] == EMPTY])


def choose_carelessly(board):
    """A cell that neither wins nor blocks, wherever one is left."""
    empty = [n for n in (2, 4, 6, 8, 1, 3, 7, 9, 5) if board[n - 1] == EMPTY]
    harmless = [n for n in empty if n not in completing(board, MINE) + completing(board, THEIRS)]
    losing = [n for n in empty if n not in completing(board, MINE)]
    return (harmless or losing or empty)[0]


def choose_fairly(board, rng):
    """Win, block, fork, the centre most of the time, then any free cell: strong enough to win
    now and then against the computer's rules, weak enough to lose and draw too."""
    for candidates in (completing(board, MINE), completing(board, THEIRS), forks(board, MINE)):
        if candidates:
            return candidates[0]
    if board[4] == EMPTY and rng.random() < 0.7:
        return 5
    return rng.choice([n for n in range(1, 10) if board[n - 1] == EMPTY])


# --- the Best Record dialog ----------------------------------------------------------------

def form2_ok_centre(x, dialog, scale=1):
    """The screen centre of Best Record's Ok button, on a dialog drawn at `scale`."""
    left, top, _, _ = x.geometry(dialog)
    bx, by, bw, bh = layout.FORM2_OK
    return (left + (bx + bw / 2) * scale / layout.TWIPS_PER_PIXEL,
            top + (by + bh / 2) * scale / layout.TWIPS_PER_PIXEL)


def check_form2_place(x, dialog):
    """Best Record stands at its twips place on the screen with its client size, and keeps
    that size: a fixed single border, no resizing or maximizing offered."""
    want_x, want_y = (round(v / layout.TWIPS_PER_PIXEL) for v in layout.FORM2_PLACE)
    want_size = tuple(round(v / layout.TWIPS_PER_PIXEL) for v in layout.FORM2_CLIENT)
    seen = {}

    def placed():
        seen["client"] = x.geometry(dialog)
        seen["outer"] = x.outer_geometry(dialog)
        outer = seen["outer"]
        return (outer is not None and abs(outer[0] - want_x) <= 1 and abs(outer[1] - want_y) <= 1
                and seen["client"][2:] == want_size)

    x.wait(placed, HANG_GUARD,
           lambda: (f"Best Record has client {seen.get('client')}, outer {seen.get('outer')}: expected its outer "
                    f"corner at {want_x}, {want_y} and a {want_size[0]}x{want_size[1]} client area"))
    actions = x.prop(dialog, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if action in actions:
            raise Failure(f"Best Record can be resized or maximized: {actions.strip()}")


def record_view(x, dialog):
    """Best Record's record frame as a picture, for comparing what two runs show."""
    left, top, _, _ = x.geometry(dialog)
    fx, fy, fw, fh = (round(v / layout.TWIPS_PER_PIXEL) for v in layout.FORM2_FRAME)
    return x.screenshot().crop(left + fx, top + fy, fw, fh)


def settled_view(x, dialog):
    """Best Record's record frame once it is painted: the same on three screenshots in a row
    (a dialog just mapped may not have drawn its texts yet), whatever the machine's speed."""
    return x.wait_steady(lambda: record_view(x, dialog), HANG_GUARD,
                         "Best Record's record frame never stopped changing", same=lambda a, b: a.data == b.data)


def close_record(x, scale=1):
    """Ok closes Best Record."""
    dialog = x.wait_window(BEST_RECORD)
    x.click(*form2_ok_centre(x, dialog, scale))
    x.wait_gone(dialog)
    x.move_pointer(5, 5)
    log("Best Record closed with Ok")


def show_record(session, expected):
    """Records (Ctrl+R) opens Best Record at its place; its record frame shows, pixel for
    pixel, what the first run's dialog showed ('same'), or something else ('other')."""
    x = session.x
    main = x.wait_window(MAIN_TITLE)
    if x.find_windows(BEST_RECORD):
        raise Failure("'Best Record' is open before Records was asked for")
    x.move_pointer(5, 5)
    x.key(main, "ctrl+r")
    dialog = x.wait_window(BEST_RECORD)
    check_form2_place(x, dialog)
    log(f"Ctrl+R opened Best Record {dialog}")
    view = settled_view(x, dialog)
    name = "record-second-run" if expected == "same" else "record-other"
    session.screenshot(name)
    first = read_ppm(session.output_path("record-first-run.ppm"))
    if (first.width, first.height) != (view.width, view.height):
        raise Failure(f"the record frame is {view.width}x{view.height} now, {first.width}x{first.height} before")
    differing = sum(1 for i in range(0, len(view.data), 3) if view.data[i:i + 3] != first.data[i:i + 3])
    what = "the same record as" if expected == "same" else "another record than"
    if (differing == 0) != (expected == "same"):
        view.save_ppm(session.output_path(name + ".ppm"))
        raise Failure(f"Best Record should show {what} the first run, but {differing} pixels of its "
                      f"frame differ (record-first-run.ppm, {name}.ppm)")
    log(f"Best Record shows {what} after the win ({differing} of {view.width}x{view.height} px differ)")


def check_record(path, name, dates):
    """The file holds exactly the line <time>,"<date>","<name>" CR LF, the time a positive
    multiple of 0.25 without trailing zeros and the date one of `dates` (mm-dd-yyyy)."""
    with open(path, "rb") as source:
        data = source.read()
    match = re.fullmatch(rb'(\d+(?:\.\d{1,4})?),"(\d\d-\d\d-\d{4})","(.*)"\r\n', data, re.S)
    if not match:
        raise Failure(f"record.dat is not one record line: {data!r}")
    seconds = float(match.group(1))
    if seconds * 4 != int(seconds * 4) or seconds <= 0:
        raise Failure(f"the time {match.group(1).decode()} is not a positive multiple of 0.25")
    if re.fullmatch(rb"\d+\.\d*0", match.group(1)):
        raise Failure(f"the time {match.group(1).decode()} has trailing zeros")
    if match.group(2).decode() not in dates:
        raise Failure(f"the date {match.group(2).decode()} is not today ({' or '.join(dates)})")
    if match.group(3).decode() != name:
        raise Failure(f"the name is {match.group(3).decode()!r}, expected {name!r}")
    log(f"record.dat: {data!r}")


# --- the player ----------------------------------------------------------------------------

class Announced(Exception):
    """A "We have a winner" box is open: the game is over."""


class Player:
    """Plays through the session's screen in the session's working folder. A subclass may
    choose its moves otherwise (next_move) and click a cell otherwise (click_cell): the bench
    clicks through its probe there, which times the computer's reply."""

    def __init__(self, session, folder=None):
        self.session = session
        self.x = session.x
        self.folder = folder or session.work
        self.places = None
        self.reader = None
        self.shots = 0
        self.start_scores = None  # how both score labels look while they read "0"

    def fail(self, message):
        self.shots += 1
        path = self.session.screenshot(f"player-failure-{self.shots}")
        raise Failure(f"{message}\nscreenshot: {path}\n{self.x.window_list()}")

    def find_main_window(self, timeout=HANG_GUARD):
        main = self.x.wait_window(MAIN_TITLE, timeout)
        x, y, w, h = geometry = self.x.geometry(main)
        self.places = layout.Places(geometry)
        if not self.places.plausible():
            raise Failure(f"main window {w}x{h}: no room for a menu bar above the board")
        self.reader = BoardReader(self.places, self.fail)
        log(f"main window {main}: client {w}x{h}+{x}+{y}, menu bar {self.places.menu_bar} px")
        return main

    def quit(self, game, what):
        """Quits through the window manager's close and "Give up", answered Yes: status 0, no
        process of the game left on the display, nothing printed. `what` names the run in a
        failure."""
        main = self.x.find_window(MAIN_TITLE)
        if not main:
            raise Failure(f"no main window to close ({what})")
        self.x.close(main)
        box = self.x.wait_window(GIVE_UP, absent_ok=True)
        if box is None:
            raise Failure(f"closing the main window showed no 'Give up' ({what})")
        self.x.answer(box, "y")
        try:
            status = game.wait_exit()
        except Failure:
            raise Failure(f"the game still runs {HANG_GUARD:g} s after Yes ({what})") from None
        if status != 0:
            raise Failure(f"the game ended with status {status} ({what}), expected 0")
        if processes_of(game.process.args[0], self.session.display):
            raise Failure(f"game processes left running ({what})")
        game.expect_silent()
        log(f"quit ({what}): status 0")

    def rest_pointer(self):
        self.x.move_pointer(*self.places.resting_place())

    def read_board(self, timeout=HANG_GUARD):
        """A board read twice alike from two screenshots, so no repaint falls in between.
        Raises Announced when a win or loss is being announced instead: its red marker may
        cross the cells."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            image = self.x.screenshot()
            board = self.reader.classify(image)
            if None not in board and board == previous:
                return board, image
            if self.x.find_windows(WINNER):
                raise Announced()
            previous = board
            if time.monotonic() >= deadline:
                self.fail(f"the board cannot be read: {show(board)}")
            time.sleep(0.1)

    # --- one game --------------------------------------------------------------------------

    def new_game(self, user_piece):
        self.reader.remember_hidden_chooser(self.x.screenshot())
        self.x.click(*self.places.centre("SSCommand1"))
        self.rest_pointer()
        # Learnt from screenshots alike with the chooser shown: the first frame with it may
        # still be half painted.
        def chooser():
            shot = self.x.screenshot()
            return shot if self.reader.chooser_shown(shot) else None

        image = self.x.wait_steady(chooser, HANG_GUARD, "New Game did not show the Ball and Tube pictures", looks=2,
                                   same=lambda a, b: a.data == b.data)
        self.reader.learn(image, user_piece)
        self.x.click(*self.places.centre("Image1" if user_piece == "Ball" else "Image2"))
        self.rest_pointer()
        deadline = time.monotonic() + HANG_GUARD
        while not self.reader.chooser_hidden(self.x.screenshot()):
            if time.monotonic() >= deadline:
                self.fail(f"clicking the {user_piece} did not hide the chooser")
            time.sleep(0.1)

    def play_one(self, game, careless=False):
        """Plays one game to its end: 'won', 'lost' or 'drawn'."""
        mine = set()
        try:
            return self.play_moves(game, mine, careless)
        except Announced:
            return self.finish(mine)

    def play_moves(self, game, mine, careless):
        board, _ = self.read_board()
        log(f"game {game}: after the coin toss {show(board)}")
        if board.count(THEIRS) > 1 or MINE in board:
            self.fail(f"the board after the choice holds more than the computer's opening: {show(board)}")
        for _ in range(12):
            if self.x.find_windows(WINNER):
                return self.finish(mine)
            if has_line(board, THEIRS):
                # The computer's line is announced by the next referee tick, at most 250 ms on.
                self.x.wait_window(WINNER)
                return self.finish(mine)
            if EMPTY not in board:
                if has_line(board, MINE):
                    # My last move made a line as it filled the board: the next tick says so.
                    self.x.wait_window(WINNER)
                    return self.finish(mine)
                # A full board without a line is a draw: no announcement can come.
                log(f"game {game}: drawn {show(board)}")
                return "drawn"
            move = self.next_move(board, careless)
            log(f"game {game}: {show(board)} -> cell {move}")
            board = self.move(board, move, mine)
        self.fail(f"game {game} went on for more moves than a board has")

    def next_move(self, board, careless):
        return choose_carelessly(board) if careless else choose(board)

    def click_cell(self, board, cell):
        """One click on a cell of `board`, as a person clicks."""
        self.x.click(*self.places.cell_centre(cell))

    def move(self, board, cell, mine):
        """Clicks a cell; returns the board once the computer has replied, or raises Announced
        when the move ended the game."""
        before = board.count(EMPTY)
        for attempt in range(2):
            self.click_cell(board, cell)
            self.rest_pointer()
            deadline = time.monotonic() + HANG_GUARD
            while time.monotonic() < deadline:
                if self.x.find_windows(WINNER):
                    # Only an accepted click can end the game.
                    mine.add(cell)
                    raise Announced()
                board, _ = self.read_board()
                if board[cell - 1] == MINE:
                    mine.add(cell)
                    # The reply comes inside the same click, unless the board is full.
                    if board.count(EMPTY) == before - 2 or (before == 1 and board.count(EMPTY) == 0):
                        return board
                elif board[cell - 1] == THEIRS:
                    self.fail(f"cell {cell} shows the computer's piece after my click: {show(board)}")
                time.sleep(0.1)
            log(f"click on cell {cell} changed nothing visible (attempt {attempt + 1})")
        self.fail(f"clicking cell {cell} did not place my piece: {show(board)}")

    def record_asked(self):
        """Whether the win went on to the record: the name prompt, or the stop box of a record
        that cannot be made where it would go."""
        return bool(self.x.find_windows(NAME_PROMPT) or self.x.find_windows(RECORD_FILE))

    def next_announcement(self, won, score, scored_before):
        """After an announcement was closed: the next one's box, or None once the game has
        moved on without one (the winner's score label shows the new score, which the referee
        writes only after its last announcement, or a won game asks for a record's name)."""
        def decided():
            box = self.x.find_window(WINNER)
            if box:
                return box
            if won and self.record_asked():
                return "prompt"
            return "scored" if self.reader.score_look(self.x.screenshot(), score) != scored_before else None

        found = self.x.wait(decided, HANG_GUARD, "after an announcement neither another one came nor did the "
                            "score change")
        return None if found in ("prompt", "scored") else found

    def finish(self, mine):
        """Closes every announcement of the game; tells who won from my own pieces and checks
        the red marker of my line."""
        won = [letter for letter, cells in LINES.items() if set(cells) <= mine]
        score = "lblUser" if won else "lblPC"
        scored_before = None
        boxes = 0
        while True:
            if boxes == 0:
                box = self.x.wait_window(WINNER, absent_ok=True)
            else:
                box = self.next_announcement(won, score, scored_before)
            if box is None:
                break
            boxes += 1
            if boxes == 1:
                # The score still reads as before the game: the referee counts the win once
                # every line of it has been announced.
                scored_before = self.reader.score_look(self.x.screenshot(), score)
                self.check_markers(won)
                self.session.screenshot("game-won" if won else "game-lost")
            self.x.answer(box, "Return")
            if boxes > 4:
                self.fail("more announcements than lines one move can make")
            if won and self.record_asked():
                break
        if boxes == 0:
            self.fail("the game ended without a 'We have a winner' box")
        log(f"{'won' if won else 'lost'}: {boxes} announcement(s), my lines {won}")
        return "won" if won else "lost"

    def check_markers(self, won):
        deadline = time.monotonic() + HANG_GUARD
        while True:
            shown = self.reader.shown_markers(self.x.screenshot())
            if shown and (not won or set(shown) & set(won)):
                log(f"red markers shown: {shown}")
                return
            if time.monotonic() >= deadline:
                self.fail(f"the announcement came with markers {shown}; my lines are {won}")
            time.sleep(0.1)

    # --- the whole run ---------------------------------------------------------------------

    def check_scores(self, user_changed, computer_changed):
        """Each score label shows "0" still, or shows something else, as expected; a new score
        shows from the next referee tick on, so wait a little for it."""
        expected = {"lblUser": user_changed, "lblPC": computer_changed}
        deadline = time.monotonic() + HANG_GUARD
        while True:
            image = self.x.screenshot()
            changed = {name: self.reader.score_look(image, name) != self.start_scores[name] for name in expected}
            if changed == expected:
                return
            if time.monotonic() >= deadline:
                self.fail(f"score labels changed {changed}; expected user {user_changed}, "
                          f"computer {computer_changed}")
            time.sleep(0.1)

    def win(self, name, max_games=30):
        """New Game, pick a piece, play until a game is won (new games after a loss or a draw),
        then answer the best-record questions with `name` and close the Best Record dialog."""
        self.find_main_window()
        image = self.x.screenshot()
        self.start_scores = {side: self.reader.score_look(image, side) for side in ("lblUser", "lblPC")}
        computer_scored = False
        for game in range(1, max_games + 1):
            piece = "Ball" if game % 2 else "Tube"
            # The first game is played carelessly, so that the computer most likely wins it and
            # a lost game is seen through too.
            careless = game == 1
            log(f"game {game}: New Game, I pick the {piece}{' and play carelessly' if careless else ''}")
            self.new_game(piece)
            outcome = self.play_one(game, careless)
            computer_scored |= outcome == "lost"
            if outcome == "won":
                log(f"won game {game}")
                self.best_record(name)
                self.check_scores(True, computer_scored)
                log("the score labels show the games won")
                return
            self.check_scores(False, computer_scored)
        self.fail(f"no game of {max_games} won")

    def answer_record(self, name):
        """After a won game: when it set a record, gives `name`, closes Congratulations and
        then Best Record with its Ok, and returns True; False when no name is asked for."""
        # finish() returned once the prompt was shown or the score had changed without one.
        prompt = self.x.find_window(NAME_PROMPT)
        if prompt is None:
            return False
        self.x.type_text(prompt, name)
        self.x.answer(prompt, "Return")
        self.x.answer(self.x.wait_window(CONGRATULATIONS), "Return")
        close_record(self.x, self.places.scale)
        return True

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        # The file exists, empty, while the winner is asked for a name.
        record = os.path.join(self.folder, "record.dat")
        if not os.path.isfile(record) or os.path.getsize(record) != 0:
            self.fail("record.dat is not there, empty, while the name is being asked")
        for early in (CONGRATULATIONS, BEST_RECORD):
            if x.find_windows(early):
                self.fail(f"'{early}' shows before the name was given")
        self.session.screenshot("record-name-prompt")
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        log(f"gave the name {name!r}")
        box = x.wait_window(CONGRATULATIONS)
        if x.find_windows(BEST_RECORD):
            self.fail("'Best Record' shows before 'Congratulations' was closed")
        x.answer(box, "Return")
        dialog = x.wait_window(BEST_RECORD)
        check_form2_place(x, dialog)
        x.move_pointer(5, 5)
        view = settled_view(x, dialog)
        self.session.screenshot("record-first-run")
        view.save_ppm(self.session.output_path("record-first-run.ppm"))
        close_record(x)
