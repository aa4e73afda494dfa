#!/usr/bin/env python3
"""Plays the real game as a person would: it clicks with the pointer and reads the board from
screenshots, with no help from inside the program.

    player.py win OUTDIR NAME [MAX_GAMES]
        New Game, pick a piece, play until a game is won (new games after a loss or a draw),
        then answer the best-record questions with NAME and close the Best Record dialog.
    player.py show-record OUTDIR same|other
        Records (Ctrl+R) must open Best Record showing what the first run's dialog showed
        (same), or something else (other).
    player.py close-record
        Ok closes the open Best Record dialog.
    player.py check-record FILE NAME DATE...
        FILE holds exactly the line <time>,"<date>","<name>" CR LF, the time a multiple of 0.25
        and the date one of DATE (mm-dd-yyyy).
"""

import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # leave no cache beside the sources
import e2e  # noqa: E402
from e2e import Failure, log  # noqa: E402

MAIN_TITLE = " Velmora Zorvane '97"
BOARD_HEIGHT = 351  # client height below the menu bar: 5265 twips at 15 twips per pixel
TWIPS = 15.0
FRAME = (120, 0)  # SSFrame1 on the client area, in twips

CELL_W, CELL_H = 855, 735
CELL_LEFTS = (1080, 2640, 4200)
CELL_TOPS = (360, 1440, 2640)
BALL_IMAGE = (5760, 2040)  # Image1, inside the frame
TUBE_IMAGE = (5760, 2760)  # Image2
NEW_GAME = (7560, 2760, 1095, 375)  # SSCommand1 on the client area
SCORES = {"user": (7320, 4800, 735, 375), "computer": (8280, 4800, 735, 375)}  # lblUser, lblPC
FORM2_OK = (1800, 1920, 1215, 255)  # Form2's SSCommand1 on its client area
FORM2_FRAME = (240, 120, 4335, 1695)  # Form2's SSFrame1: the record as shown

LINES = {"A": (1, 2, 3), "B": (4, 5, 6), "C": (7, 8, 9), "D": (1, 4, 7),
         "E": (2, 5, 8), "F": (3, 6, 9), "G": (1, 5, 9), "H": (3, 5, 7)}
# One point on each red marker, in frame twips, outside every cell, grid line and other marker.
MARKER_POINTS = {"A": (2100, 720), "B": (2100, 1800), "C": (2100, 3000), "D": (1560, 1200),
                 "E": (3120, 1200), "F": (4680, 1200), "G": (2100, 1033), "H": (2100, 2620)}

# Sample points inside a picture, in pixels from its centre: enough of the sphere, the ring,
# its hole and the gray ground to tell the three apart whatever one pixel does.
OFFSETS = [(dx, dy) for dx in (-18, -9, 0, 9, 18) for dy in (-15, -7, 0, 7, 15)]

EMPTY, MINE, THEIRS = ".", "X", "O"


class Window:
    """The main window's client area and the places on it, found from the real window."""

    def __init__(self, wid):
        self.wid = wid
        x, y, w, h = e2e.geometry(wid)
        self.scale = w / (9315 / TWIPS)
        self.menu_bar = h - round(BOARD_HEIGHT * self.scale)
        if not 10 <= self.menu_bar / self.scale <= 40:
            raise Failure(f"main window {w}x{h}: no room for a menu bar above the board")
        self.origin = (x, y + self.menu_bar)
        log(f"main window {wid}: client {w}x{h}+{x}+{y}, menu bar {self.menu_bar} px")

    def client(self, tx, ty):
        return (self.origin[0] + tx / TWIPS * self.scale, self.origin[1] + ty / TWIPS * self.scale)

    def in_frame(self, tx, ty):
        return self.client(FRAME[0] + tx, FRAME[1] + ty)

    def cell_centre(self, n):
        left, top = CELL_LEFTS[(n - 1) % 3], CELL_TOPS[(n - 1) // 3]
        return self.in_frame(left + CELL_W / 2, top + CELL_H / 2)

    def ball_centre(self):
        return self.in_frame(BALL_IMAGE[0] + CELL_W / 2, BALL_IMAGE[1] + CELL_H / 2)

    def tube_centre(self):
        return self.in_frame(TUBE_IMAGE[0] + CELL_W / 2, TUBE_IMAGE[1] + CELL_H / 2)

    def new_game_centre(self):
        left, top, width, height = NEW_GAME
        return self.client(left + width / 2, top + height / 2)

    def score_look(self, image, side):
        """The pixels of a score label, a little in from its edges."""
        left, top, width, height = SCORES[side]
        x0, y0 = self.client(left, top)
        x1, y1 = self.client(left + width, top + height)
        return [image.pixel(x, y) for y in range(int(y0) + 2, int(y1) - 2)
                for x in range(int(x0) + 2, int(x1) - 2)]

    def resting_place(self):
        """A spot on the board frame away from every control, where the pointer waits."""
        return self.in_frame(5520 + 600, 360)


def signature(image, centre, scale=1.0):
    cx, cy = centre
    return [image.pixel(cx + dx * scale, cy + dy * scale) for dx, dy in OFFSETS]


def distance(a, b):
    return sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))


def marker_shown(image, window, letter):
    tx, ty = MARKER_POINTS[letter]
    cx, cy = window.in_frame(tx, ty)
    reds = 0
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            r, g, b = image.pixel(cx + dx, cy + dy)
            reds += r > 200 and g < 70 and b < 70
    return reds >= 3


def shown_markers(image, window):
    return [letter for letter in LINES if marker_shown(image, window, letter)]


class Announced(Exception):
    """A "We have a winner" box is open: the game is over."""


class Player:
    def __init__(self, outdir):
        self.outdir = outdir
        self.window = None
        self.hidden = None  # what the chooser's places show while it is hidden
        self.refs = None
        self.shots = 0
        self.start_scores = None  # how both score labels look while they read "0"

    def save(self, name, window="root"):
        path = os.path.join(self.outdir, name + ".png")
        e2e.save_screenshot(path, window)
        return path

    def fail(self, message):
        self.shots += 1
        path = self.save(f"player-failure-{self.shots}")
        raise Failure(f"{message}\nscreenshot: {path}\nmapped windows:\n{e2e.window_list()}")

    def rest_pointer(self):
        e2e.move_pointer(*self.window.resting_place())

    # --- reading the board -------------------------------------------------------------------

    def chooser_signatures(self, image):
        s = self.window.scale
        return (signature(image, self.window.ball_centre(), s),
                signature(image, self.window.tube_centre(), s))

    def chooser_shown(self, image):
        ball, tube = self.chooser_signatures(image)
        hidden_ball, hidden_tube = self.hidden
        # A shown picture differs from the bare frame in most of its samples.
        return (distance(ball, hidden_ball) > 30 * len(OFFSETS)
                and distance(tube, hidden_tube) > 30 * len(OFFSETS))

    def chooser_hidden(self, image):
        ball, tube = self.chooser_signatures(image)
        hidden_ball, hidden_tube = self.hidden
        return (distance(ball, hidden_ball) < 4 * len(OFFSETS)
                and distance(tube, hidden_tube) < 4 * len(OFFSETS))

    def learn(self, image, user_piece):
        """Learns the three looks of a cell from the screen: each empty cell as it is now, right
        after New Game, and the Ball and the Tube from the chooser, drawn at the cell's size."""
        s = self.window.scale
        ball, tube = self.chooser_signatures(image)
        if distance(ball, tube) < 20 * len(OFFSETS):
            self.fail("the Ball and Tube pictures look alike: the board cannot be read")
        empty = {n: signature(image, self.window.cell_centre(n), s) for n in range(1, 10)}
        for n, sig in empty.items():
            if min(distance(sig, ball), distance(sig, tube)) < 20 * len(OFFSETS):
                self.fail(f"cell {n} does not look empty after New Game")
        mine, theirs = (ball, tube) if user_piece == "Ball" else (tube, ball)
        self.refs = {"empty": empty, MINE: mine, THEIRS: theirs}

    def classify(self, image):
        """The board as nine marks, or None where a cell looks like nothing learnt."""
        s = self.window.scale
        board = []
        for n in range(1, 10):
            sig = signature(image, self.window.cell_centre(n), s)
            scores = sorted((distance(sig, ref), mark) for mark, ref in
                            ((EMPTY, self.refs["empty"][n]), (MINE, self.refs[MINE]),
                             (THEIRS, self.refs[THEIRS])))
            best, second = scores[0], scores[1]
            board.append(best[1] if best[0] * 3 < second[0] else None)
        return board

    def read_board(self, timeout=10.0):
        """A board read twice alike from two screenshots, so no repaint falls in between.
        Raises Announced when a win or loss is being announced instead: its red marker may
        cross the cells."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            image = e2e.screenshot()
            board = self.classify(image)
            if None not in board and board == previous:
                return board, image
            if e2e.find_windows("We have a winner"):
                raise Announced()
            previous = board
            if time.monotonic() >= deadline:
                self.fail(f"the board cannot be read: {show(board)}")
            time.sleep(0.1)

    # --- one game ----------------------------------------------------------------------------

    def new_game(self, user_piece):
        if self.hidden is None:
            image = e2e.screenshot()
            self.hidden = self.chooser_signatures(image)
        e2e.click(*self.window.new_game_centre())
        self.rest_pointer()
        deadline = time.monotonic() + 10
        while True:
            image = e2e.screenshot()
            if self.chooser_shown(image):
                break
            if time.monotonic() >= deadline:
                self.fail("New Game did not show the Ball and Tube pictures")
            time.sleep(0.1)
        # Read once more: the first frame with the chooser may still be half painted.
        time.sleep(0.2)
        image = e2e.screenshot()
        self.learn(image, user_piece)
        target = self.window.ball_centre() if user_piece == "Ball" else self.window.tube_centre()
        e2e.click(*target)
        self.rest_pointer()
        deadline = time.monotonic() + 10
        while not self.chooser_hidden(e2e.screenshot()):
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
            if e2e.find_windows("We have a winner"):
                return self.finish(mine)
            if has_line(board, THEIRS):
                # The computer's line is announced by the next referee tick, at most 250 ms on.
                e2e.wait_window("We have a winner", 10)
                return self.finish(mine)
            if EMPTY not in board:
                time.sleep(0.6)
                if e2e.find_windows("We have a winner"):
                    return self.finish(mine)
                log(f"game {game}: drawn {show(board)}")
                return "drawn"
            move = choose_carelessly(board) if careless else choose(board)
            log(f"game {game}: {show(board)} -> cell {move}")
            board = self.move(board, move, mine)
        self.fail(f"game {game} went on for more moves than a board has")

    def move(self, board, cell, mine):
        """Clicks a cell; returns the board once the computer has replied, or raises Announced
        when the move ended the game."""
        before = board.count(EMPTY)
        for attempt in range(2):
            e2e.click(*self.window.cell_centre(cell))
            self.rest_pointer()
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                if e2e.find_windows("We have a winner"):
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

    def finish(self, mine):
        """Closes every announcement of the game; tells who won from my own pieces and checks
        the red marker of my line."""
        won = [letter for letter, cells in LINES.items() if set(cells) <= mine]
        boxes = 0
        while True:
            box = e2e.wait_window("We have a winner", 2 if boxes else 10, absent_ok=True)
            if box is None:
                break
            boxes += 1
            if boxes == 1:
                self.check_markers(won)
                self.save("game-won" if won else "game-lost")
            e2e.answer(box, "Return")
            if boxes > 4:
                self.fail("more announcements than lines one move can make")
            if won and e2e.find_windows("World Record Holder"):
                break
        if boxes == 0:
            self.fail("the game ended without a 'We have a winner' box")
        log(f"{'won' if won else 'lost'}: {boxes} announcement(s), my lines {won}")
        return "won" if won else "lost"

    def check_markers(self, won):
        deadline = time.monotonic() + 3
        while True:
            shown = shown_markers(e2e.screenshot(), self.window)
            if shown and (not won or set(shown) & set(won)):
                log(f"red markers shown: {shown}")
                return
            if time.monotonic() >= deadline:
                self.fail(f"the announcement came with markers {shown}; my lines are {won}")
            time.sleep(0.1)

    # --- the whole run -----------------------------------------------------------------------

    def check_scores(self, user_changed, computer_changed):
        """Each score label shows "0" still, or shows something else, as expected; a new score
        shows from the next referee tick on, so wait a little for it."""
        deadline = time.monotonic() + 3
        while True:
            image = e2e.screenshot()
            changed = {side: self.window.score_look(image, side) != self.start_scores[side]
                       for side in SCORES}
            if changed == {"user": user_changed, "computer": computer_changed}:
                return
            if time.monotonic() >= deadline:
                self.fail(f"score labels changed {changed}; expected user {user_changed}, "
                          f"computer {computer_changed}")
            time.sleep(0.1)

    def win(self, name, max_games):
        self.window = Window(e2e.wait_window(MAIN_TITLE, 30))
        image = e2e.screenshot()
        self.start_scores = {side: self.window.score_look(image, side) for side in SCORES}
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

    def best_record(self, name):
        prompt = e2e.wait_window("World Record Holder", 10)
        # The file exists, empty, while the winner is asked for a name.
        if not os.path.isfile("record.dat") or os.path.getsize("record.dat") != 0:
            self.fail("record.dat is not there, empty, while the name is being asked")
        for early in ("Congratulations", "Best Record"):
            if e2e.find_windows(early):
                self.fail(f"'{early}' shows before the name was given")
        self.save("record-name-prompt")
        e2e.type_text(prompt, name)
        e2e.answer(prompt, "Return")
        log(f"gave the name {name!r}")
        box = e2e.wait_window("Congratulations", 10)
        if e2e.find_windows("Best Record"):
            self.fail("'Best Record' shows before 'Congratulations' was closed")
        e2e.answer(box, "Return")
        dialog = e2e.wait_window("Best Record", 10)
        check_form2_place(dialog)
        e2e.move_pointer(5, 5)
        time.sleep(0.5)
        self.save("record-first-run")
        save_record_view(dialog, os.path.join(self.outdir, "record-first-run.ppm"))
        close_record()


def check_form2_place(dialog):
    """Form2 stands at 2400, 2655 twips on the screen, its client area 4815 x 2415 twips, and
    keeps that size."""
    deadline = time.monotonic() + 3
    while True:
        x, y, w, h = e2e.geometry(dialog)
        extents = e2e.run(["xprop", "-id", str(dialog), "_NET_FRAME_EXTENTS"], check=False).stdout.decode()
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        if found:
            outer = (x - int(found.group(1)), y - int(found.group(3)))
            if abs(outer[0] - 160) <= 1 and abs(outer[1] - 177) <= 1 and (w, h) == (321, 161):
                break
        if time.monotonic() >= deadline:
            raise Failure(f"Best Record has client {w}x{h}+{x}+{y}, frame extents {extents.strip()!r}: "
                          "expected its outer corner at 160, 177 and a 321x161 client area")
        time.sleep(0.1)
    # A fixed single border: the window manager offers no resizing or maximizing.
    actions = e2e.run(["xprop", "-id", str(dialog), "_NET_WM_ALLOWED_ACTIONS"]).stdout.decode()
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if action in actions:
            raise Failure(f"Best Record can be resized or maximized: {actions.strip()}")


def record_view(dialog):
    """Form2's record frame as pixels, for comparing what two runs show."""
    x, y, _, _ = e2e.geometry(dialog)
    image = e2e.screenshot()
    left, top, width, height = (round(v / TWIPS) for v in FORM2_FRAME)
    rows = [bytes(c for px in (image.pixel(x + left + i, y + top + j) for i in range(width)) for c in px)
            for j in range(height)]
    return width, height, b"".join(rows)


def save_record_view(dialog, path):
    width, height, data = record_view(dialog)
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + data)


def show(board):
    return "".join(mark or "?" for mark in board)


def has_line(board, mark):
    return any(all(board[c - 1] == mark for c in cells) for cells in LINES.values())


def completing(board, mark):
    """Empty cells that would complete a line of `mark`."""
    found = []
    for cells in LINES.values():
        marks = [board[c - 1] for c in cells]
        if marks.count(mark) == 2 and marks.count(EMPTY) == 1:
            found.append(cells[marks.index(EMPTY)])
    return found


def forks(board, mark):
    result = []
    for n in range(1, 10):
        if board[n - 1] == EMPTY:
            trial = list(board)
            trial[n - 1] = mark
            if len(set(completing(trial, mark))) >= 2:
                result.append(n)
    return result


def choose_carelessly(board):
    """A cell that neither wins nor blocks, wherever one is left."""
    empty = [n for n in (2, 4, 6, 8, 1, 3, 7, 9, 5) if board[n - 1] == EMPTY]
    harmless = [n for n in empty if n not in completing(board, MINE) + completing(board, THEIRS)]
    losing = [n for n in empty if n not in completing(board, MINE)]
    return (harmless or losing or empty)[0]


def choose(board):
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
        return random.choice(corners)
    return random.choice([n for n in range(1, 10) if board[n - 1] == EMPTY])


def show_record(outdir, expected):
    """Records (Ctrl+R) opens Best Record at its place; its record frame shows, pixel for
    pixel, what the first run's dialog showed ('same'), or something else ('other')."""
    main = e2e.wait_window(MAIN_TITLE, 30)
    if e2e.find_windows("Best Record"):
        raise Failure("'Best Record' is open before Records was asked for")
    e2e.move_pointer(5, 5)
    e2e.key(main, "ctrl+r")
    dialog = e2e.wait_window("Best Record", 10)
    check_form2_place(dialog)
    log(f"Ctrl+R opened Best Record {dialog}")
    time.sleep(0.5)
    name = "record-second-run" if expected == "same" else "record-other"
    e2e.save_screenshot(os.path.join(outdir, name + ".png"))
    width, height, data = record_view(dialog)
    first = e2e.parse_ppm(open(os.path.join(outdir, "record-first-run.ppm"), "rb").read())
    if (first.width, first.height) != (width, height):
        raise Failure(f"the record frame is {width}x{height} now, {first.width}x{first.height} before")
    differing = sum(1 for i in range(0, len(data), 3) if data[i:i + 3] != first.data[i:i + 3])
    if (differing == 0) != (expected == "same"):
        save_record_view(dialog, os.path.join(outdir, name + ".ppm"))
        what = "the same record as" if expected == "same" else "another record than"
        raise Failure(f"Best Record should show {what} the first run, but {differing} pixels of its "
                      f"frame differ (record-first-run.ppm, {name}.ppm)")
    what = "the same record as" if expected == "same" else "another record than"
    log(f"Best Record shows {what} after the win ({differing} of {width}x{height} px differ)")


def close_record():
    """Ok closes Best Record."""
    dialog = e2e.wait_window("Best Record", 10)
    x, y, _, _ = e2e.geometry(dialog)
    left, top, width, height = FORM2_OK
    e2e.click(x + (left + width / 2) / TWIPS, y + (top + height / 2) / TWIPS)
    e2e.wait_gone(dialog, 10)
    e2e.move_pointer(5, 5)
    log("Best Record closed with Ok")


def check_record(path, name, dates):
    data = open(path, "rb").read()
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


def main(argv):
    if len(argv) >= 3 and argv[0] == "win":
        Player(argv[1]).win(argv[2], int(argv[3]) if len(argv) > 3 else 30)
    elif len(argv) == 3 and argv[0] == "show-record" and argv[2] in ("same", "other"):
        show_record(argv[1], argv[2])
    elif len(argv) == 1 and argv[0] == "close-record":
        close_record()
    elif len(argv) >= 4 and argv[0] == "check-record":
        check_record(argv[1], argv[2], argv[3:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
