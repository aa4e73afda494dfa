#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The board's lines are drawn in whole pixels, at scale 1 and 2: read across every grid line and
across the red marker a finished game leaves, a row or column of the screen holds only the
line's colour and the background, the line's run exactly its width (twice that at scale 2);
along a grid line the run starts and stops at its end points, and the end is as wide as the
line: a square end.
Usage: test_crisplines.py BINARY OUTDIR
"""

import sys

from desktop import Failure, layout, log, run_test
from desktop.player import Player
from desktop.titles import NAME_PROMPT, WINNER

TEAL = (0, 128, 128)
RED = (255, 0, 0)
MARGIN = 3  # pixels of background read on either side of a line, at scale 1
MAX_GAMES = 12


class Screen:
    """Device pixels of the shown main window: a line's pixels in the game's own rounding (each
    end point converted in the board frame), times the scale."""

    def __init__(self, places):
        self.scale = round(places.scale)
        self.ox, self.oy = round(places.origin[0]), round(places.origin[1])
        self.fx, self.fy = layout.px(layout.FRAME.left), layout.px(layout.FRAME.top)

    def x(self, twips_x):
        return self.ox + (self.fx + layout.px(twips_x)) * self.scale

    def y(self, twips_y):
        return self.oy + (self.fy + layout.px(twips_y)) * self.scale


def runs(pixels):
    """[(colour, first index, length)] of equal neighbours."""
    found = []
    for i, pixel in enumerate(pixels):
        if found and found[-1][0] == pixel:
            colour, first, length = found[-1]
            found[-1] = (colour, first, length + 1)
        else:
            found.append((pixel, i, 1))
    return found


def check_across(image, line, colour, screen, at):
    """One row (a vertical line) or column (a horizontal one) across the line at `at` (twips
    along it): background, exactly the line's width of its colour where the game puts it,
    background."""
    s = screen.scale
    half = line.width // 2
    if line.x1 == line.x2:
        centre, fixed = screen.x(line.x1), screen.y(at)
        points = [(centre + d, fixed) for d in range((-half - MARGIN) * s, (line.width - half + MARGIN) * s)]
        what = f"row {fixed} across {line.name}"
    else:
        centre, fixed = screen.y(line.y1), screen.x(at)
        points = [(fixed, centre + d) for d in range((-half - MARGIN) * s, (line.width - half + MARGIN) * s)]
        what = f"column {fixed} across {line.name}"
    pixels = [image.pixel(*p) for p in points]
    seen = runs(pixels)
    expected = [(pixels[0], 0, MARGIN * s), (colour, MARGIN * s, line.width * s),
                (pixels[0], (MARGIN + line.width) * s, MARGIN * s)]
    if seen != expected:
        raise Failure(f"scale {s}: {what} reads {[(c, n) for c, _, n in seen]}, expected "
                      f"{[(c, n) for c, _, n in expected]}")
    return what


def check_ends(image, line, colour, screen):
    """Along the line's middle: the colour from the first end point up to the second, and the
    pixels just inside each end as wide as the line."""
    s = screen.scale
    half = line.width // 2
    vertical = line.x1 == line.x2
    if vertical:
        first, last, middle = screen.y(line.y1), screen.y(line.y2), screen.x(line.x1)
    else:
        first, last, middle = screen.x(line.x1), screen.x(line.x2), screen.y(line.y1)

    def at(along, across):
        return image.pixel(across, along) if vertical else image.pixel(along, across)

    for end, outside, inside in ((first, first - 1, first), (last, last, last - 1)):
        if at(outside, middle) == colour or at(inside, middle) != colour:
            raise Failure(f"scale {s}: {line.name} does not end at {end} along its middle")
        width = [at(inside, middle + d) == colour for d in range((-half - 1) * s, (line.width - half + 1) * s)]
        if width != [False] * s + [True] * (line.width * s) + [False] * s:
            raise Failure(f"scale {s}: the end of {line.name} at {end} is not a square end of "
                          f"{line.width * s} px: {''.join('#' if w else '.' for w in width)}")


def check_marker(image, marker, screen):
    """A straight marker: read across it where it crosses a gap between cells. A diagonal one:
    every pixel around that point red or the background."""
    tx, ty = layout.marker_point(marker.name)
    if marker.x1 == marker.x2:
        return check_across(image, marker, RED, screen, ty)
    if marker.y1 == marker.y2:
        return check_across(image, marker, RED, screen, tx)
    s = screen.scale
    cx, cy = screen.x(tx), screen.y(ty)
    box = [image.pixel(cx + dx, cy + dy) for dx in range(-8 * s, 8 * s) for dy in range(-8 * s, 8 * s)]
    colours = set(box)
    if RED not in colours or len(colours) != 2:
        raise Failure(f"scale {s}: around {marker.name} at {cx},{cy} {len(colours)} colours: "
                      f"{sorted(colours)[:6]}")
    return f"the pixels around {marker.name}"


def finish_game(session, player):
    """Plays games until one ends with a red marker on the board and closes what follows."""
    for game in range(1, MAX_GAMES + 1):
        player.new_game("Ball" if game % 2 else "Tube")
        outcome = player.play_one(game, careless=True)
        # A win faster than the record asks for a name; any other win asks nothing. The player
        # has seen the prompt by now, or the score the referee writes after it.
        if outcome == "won" and session.x.find_window(NAME_PROMPT):
            player.best_record("Lines, Crisp")
        if outcome in ("won", "lost"):
            session.x.move_pointer(*player.places.resting_place())
            return outcome
    raise Failure(f"{MAX_GAMES} games without a made line")


def check_scale(session, binary, scale):
    x = session.x
    game = session.start_game(binary, f"lines-scale{scale}", env={"QT_SCALE_FACTOR": str(scale)})
    player = Player(session)
    main = player.find_main_window()
    x.wait_centred(main, scale)
    player.rest_pointer()
    screen = Screen(player.places)
    if screen.scale != scale:
        raise Failure(f"the window is drawn at scale {player.places.scale:.2f}, not {scale}")
    image = x.screenshot()
    grid = {g.name: g for g in layout.GRID_LINES}
    # Half way along each line, between the lines that cross it.
    middle_y = (grid["Line3"].y1 + grid["Line4"].y1) // 2
    middle_x = (grid["Line1"].x1 + grid["Line2"].x1) // 2
    for line in layout.GRID_LINES:
        what = check_across(image, line, TEAL, screen, middle_y if line.x1 == line.x2 else middle_x)
        check_ends(image, line, TEAL, screen)
        log(f"scale {scale}: {what}: {line.width * scale} px of teal, square ends at its end points")

    checked_straight = False
    for _ in range(MAX_GAMES):
        finish_game(session, player)
        image = x.screenshot()
        shown = player.reader.shown_markers(image)
        if not shown:
            raise Failure(f"scale {scale}: no red marker on the board after the game")
        for marker in layout.MARKERS:
            if marker.name in shown:
                log(f"scale {scale}: {check_marker(image, marker, screen)}: only red and the background")
                checked_straight |= marker.x1 == marker.x2 or marker.y1 == marker.y2
        if checked_straight:
            break
    if not checked_straight:
        raise Failure(f"scale {scale}: no straight marker in {MAX_GAMES} games")
    if x.find_windows(WINNER):
        raise Failure("an announcement is still open")
    game.stop()
    game.expect_silent()


def test(session, binary):
    for scale in (1, 2):
        check_scale(session, binary, scale)


if __name__ == "__main__":
    sys.exit(run_test(test))
