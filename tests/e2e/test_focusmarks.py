#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Focus marks on the real window, at scale 1 and 2: Tab walks the status box, the board, New
Game and Quit, and Ctrl+R opens Best Record with its Ok; each focused control shows a mark whose
colour stands out at least 3:1 from the pixels it covers, measured between a screenshot taken
before any key and one with the focus there. The screenshots land in the output folder.
Usage: test_focusmarks.py BINARY OUTDIR
"""

import collections
import os
import sys

from desktop import Failure, layout, log, run_test
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD

RECORD_LINE = b'12.5,"01-02-2003","Old Champ"\r\n'


def luminance(rgb):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def mark(before, after, box, least=1):
    """The pixels of box (x0, y0, x1, y1) that changed: how many, and the best contrast of a
    colour drawn on at least `least` of them against the colour those pixels held most. The
    style's own focus outline may change pixels too; the mark is the colour that stands out."""
    x0, y0, x1, y1 = (round(v) for v in box)
    covered = collections.defaultdict(collections.Counter)
    count = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            a, b = before.pixel(x, y), after.pixel(x, y)
            if a != b:
                count += 1
                covered[b][a] += 1
    best = 0.0
    for colour, under in covered.items():
        if sum(under.values()) >= least:
            best = max(best, contrast(colour, under.most_common(1)[0][0]))
    return count, best


def check(session, scale, what, before, box, name):
    """Waits for the mark to be drawn in box, saves the screenshot, and measures it."""
    x = session.x
    x0, y0, x1, y1 = box
    perimeter = 2 * ((x1 - x0) + (y1 - y0))
    enough = perimeter / 3
    after = x.wait(lambda: (lambda shot: shot if mark(before, shot, box)[0] >= enough else None)(x.screenshot()),
                   HANG_GUARD, lambda: f"scale {scale}: {what} shows no focus mark")
    session.screenshot(f"focus-scale{scale}-{name}")
    count, ratio = mark(before, after, box, enough / 2)
    log(f"scale {scale}, {what}: {count} mark pixels, contrast {ratio:.2f}:1")
    if ratio < 3:
        raise Failure(f"scale {scale}: {what}'s focus mark stands out only {ratio:.2f}:1")


def run(session, binary, scale):
    x = session.x
    folder = session.fresh_folder()
    with open(os.path.join(folder, "record.dat"), "wb") as out:
        out.write(RECORD_LINE)
    game = session.start_game(binary, f"focus-scale{scale}", env={"QT_SCALE_FACTOR": str(scale)}, cwd=folder)
    main = x.wait_window(MAIN_TITLE)
    x.wait_centred(main, scale)
    places = layout.Places(x.geometry(main))
    x.move_pointer_away()
    x.activate(main)
    # No key yet: the status box has the focus and no mark.
    before = x.screenshot()

    # Tab order without the chooser: status box, board, New Game, Quit, status box.
    for what, name in (("the board's cursor", "Image7"), ("New Game", "SSCommand1"), ("Quit", "SSCommand2"),
                       ("the status box", "txtMessage")):
        x.key(main, "Tab")
        check(session, scale, what, before, places.rect(name), name)

    # Best Record's Ok, opened from the keyboard, against the same dialog once a click has
    # taken the keyboard's marks away.
    x.key(main, "ctrl+r")
    dialog = x.wait_window("Best Record")
    dx, dy, dw, dh = x.geometry(dialog)
    x.click_in(dialog, 3 * scale, 3 * scale)
    x.move_pointer_away()
    clicked = x.wait(lambda: (lambda shot: shot if mark(shot, x.screenshot(), (dx, dy, dx + dw, dy + dh))[0] == 0
                              else None)(x.screenshot()), HANG_GUARD, "the dialog kept changing after the click")
    x.key(dialog, "Tab")  # a key brings the marks back; Ok keeps the focus, the only control
    check(session, scale, "Best Record's Ok", clicked, (dx, dy, dx + dw, dy + dh // 3 * 3), "Form2")
    x.key(dialog, "Return")
    x.wait(lambda: not x.find_windows("Best Record"), HANG_GUARD, "Best Record stayed after Return")

    x.close(main)
    box = x.wait_window("Give up", absent_ok=True)
    if box is not None:
        x.answer(box, "y")
    game.wait_exit()
    game.expect_silent()


def test(session, binary):
    for scale in (1, 2):
        run(session, binary, scale)


if __name__ == "__main__":
    sys.exit(run_test(test))
