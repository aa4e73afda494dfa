# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The board reader: tells from a screenshot what each cell of the main window holds, whether
the piece chooser shows, which red markers are drawn and how the score labels look. It learns
the looks from the screen itself (an empty cell right after New Game, the Ball and the Tube
from the chooser, drawn at a cell's size), so it needs no picture of its own.
"""

from . import layout

EMPTY, MINE, THEIRS = ".", "X", "O"

# The cells of each line, named after its red marker.
LINES = {"A": (1, 2, 3), "B": (4, 5, 6), "C": (7, 8, 9), "D": (1, 4, 7),
         "E": (2, 5, 8), "F": (3, 6, 9), "G": (1, 5, 9), "H": (3, 5, 7)}

# Sample points inside a picture, in pixels from its centre at scale 1: enough of the sphere,
# the ring, its hole and the gray ground to tell the three apart whatever one pixel does.
OFFSETS = [(dx, dy) for dx in (-18, -9, 0, 9, 18) for dy in (-15, -7, 0, 7, 15)]

SCORES = ("lblUser", "lblPC")


def signature(image, centre, scale=1.0):
    cx, cy = centre
    return [image.pixel(cx + dx * scale, cy + dy * scale) for dx, dy in OFFSETS]


def distance(a, b):
    return sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))


def show(board):
    """A board as nine characters, '?' where a cell could not be read."""
    return "".join(mark or "?" for mark in board)


class BoardReader:
    """Reads one main window, given its places (layout.Places). `fail(message)` raises the
    caller's failure, for instance with a screenshot."""

    def __init__(self, places, fail):
        self.places = places
        self.fail = fail
        self.hidden = None  # what the chooser's places show while it is hidden
        self.refs = None

    @property
    def scale(self):
        return self.places.scale

    def chooser_signatures(self, image):
        return (signature(image, self.places.centre("Image1"), self.scale),
                signature(image, self.places.centre("Image2"), self.scale))

    def remember_hidden_chooser(self, image):
        if self.hidden is None:
            self.hidden = self.chooser_signatures(image)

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
        after New Game, and the Ball and the Tube from the chooser."""
        ball, tube = self.chooser_signatures(image)
        if distance(ball, tube) < 20 * len(OFFSETS):
            self.fail("the Ball and Tube pictures look alike: the board cannot be read")
        empty = {n: signature(image, self.places.cell_centre(n), self.scale) for n in range(1, 10)}
        for n, sig in empty.items():
            if min(distance(sig, ball), distance(sig, tube)) < 20 * len(OFFSETS):
                self.fail(f"cell {n} does not look empty after New Game")
        mine, theirs = (ball, tube) if user_piece == "Ball" else (tube, ball)
        self.refs = {"empty": empty, MINE: mine, THEIRS: theirs}

    def classify(self, image):
        """The board as nine marks, or None where a cell looks like nothing learnt."""
        board = []
        for n in range(1, 10):
            sig = signature(image, self.places.cell_centre(n), self.scale)
            scores = sorted((distance(sig, ref), mark) for mark, ref in
                            ((EMPTY, self.refs["empty"][n]), (MINE, self.refs[MINE]),
                             (THEIRS, self.refs[THEIRS])))
            best, second = scores[0], scores[1]
            board.append(best[1] if best[0] * 3 < second[0] else None)
        return board

    def marker_shown(self, image, letter):
        """Red at one of the marker's points at least: a box over the window may hide the others."""
        def red_at(cx, cy):
            reds = 0
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    r, g, b = image.pixel(cx + dx, cy + dy)
                    reds += r > 200 and g < 70 and b < 70
            return reds >= 3
        return any(red_at(*point) for point in self.places.marker_points(letter))

    def shown_markers(self, image):
        return [letter for letter in LINES if self.marker_shown(image, letter)]

    def score_look(self, image, name):
        """The pixels of a score label, a little in from its edges."""
        x0, y0, x1, y1 = self.places.rect(name)
        return [image.pixel(x, y) for y in range(int(y0) + 2, int(y1) - 2)
                for x in range(int(x0) + 2, int(x1) - 2)]


# --- the board as marks ------------------------------------------------------------------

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
    """Empty cells that would give `mark` two lines to complete at once."""
    result = []
    for n in range(1, 10):
        if board[n - 1] == EMPTY:
            trial = list(board)
            trial[n - 1] = mark
            if len(set(completing(trial, mark))) >= 2:
                result.append(n)
    return result
