#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A folder whose path holds markup, through the real window. Records (Ctrl+R) where record.dat
cannot be read shows the error box with the path as typed, in the box's own plain letters: no
huge red word, no picture, and nothing named in the path is opened (a pipe named in an <img>
would hold the game for good). The game answers on as before. Also the start-ups under tight
limits: a soft limit of open files or of memory below the game's needs is raised, and the
window comes up and paints.
Usage: test_markuppath.py BINARY OUTDIR
"""

import os
import sys

import boxes
from desktop import Failure, log, run_test
from desktop.titles import GIVE_UP, MAIN_TITLE, RECORD_FILE
from desktop.x import HANG_GUARD

# Two folders deep, as the slash of the closing tag makes it.
MARKUP = "<font size=99 color=red>HACKED</font><img src=pipe>"


def reddish(image):
    """How many pixels are a strong red, which nothing in the game's boxes is."""
    data = image.data
    return sum(1 for i in range(0, len(data), 3) if data[i] > 180 and data[i + 1] < 90 and data[i + 2] < 90)


def quit_game(session, game, main, what):
    x = session.x
    x.close(main)
    box = x.wait_window(GIVE_UP)
    x.answer(box, "y")
    status = game.wait_exit()
    if status != 0:
        raise Failure(f"the game ended with status {status} after {what}")


def markup_in_the_path(session, binary):
    x = session.x
    folder = os.path.join(session.fresh_folder(), MARKUP)
    os.makedirs(folder)
    # The <img> names a pipe beside the record, where a box that loads it would block.
    os.mkfifo(os.path.join(folder, "pipe"))
    record = os.path.join(folder, "record.dat")
    # Reading it gives an I/O error, also for root.
    os.symlink("/proc/self/mem", record)

    game = session.start_game(binary, "markup-path", cwd=folder)
    main = x.wait_window(MAIN_TITLE)
    x.key(main, "ctrl+r")
    box = x.wait_window(RECORD_FILE)
    reader = boxes.Reader(session, 1)
    picture = reader.read_box(box, RECORD_FILE, [f'Cannot read the best record file "{record}": Input/output error'],
                              "markup-path-box", exact=["Input/output error"])
    reader.settle()
    read = reader.ocr.text(picture, boxes.client_way(x.frame_extents(box)[2], 1))
    # The markup letter for letter; the OCR may see a blank where two tags meet or where the box
    # wraps the path, so blanks are left out on both sides.
    if "".join(boxes.normalise(MARKUP + "/").split()) not in "".join(boxes.normalise(read).split()):
        raise Failure(f"the box does not show the path's markup as typed: the OCR reads {read.strip()!r}")
    # The text's part of the box, right of the red stop icon and above the button.
    left, top, width, height = x.geometry(box)
    red = reddish(x.screenshot().crop(left + 60, top, width - 60, height - 45))
    if red:
        raise Failure(f"the box's text draws {red} red pixels: the path's markup was drawn")
    x.answer(box, "Return")
    quit_game(session, game, main, "the box with markup in its path")
    game.expect_silent()
    log("the path with markup reads as typed in plain letters, nothing red, the pipe not opened")


def under_limits(session, binary, name, limit):
    """The game started through prlimit with a soft limit below its needs and the hard one above."""
    x = session.x
    game = session.start_game("prlimit", name, args=[limit, "--", binary], cwd=session.fresh_folder())
    main = x.wait_window(MAIN_TITLE)
    # The window paints: its client area holds the board's gray and more, not one flat colour.
    left, top, width, height = x.geometry(main)

    def painted():
        picture = x.screenshot().crop(left, top, width, height)
        colours = {picture.data[i:i + 3] for i in range(0, len(picture.data), 3 * 97)}
        return colours if len(colours) > 8 else None
    x.wait(painted, HANG_GUARD, lambda: f"the window started with {limit} is never painted")
    session.screenshot(name)
    quit_game(session, game, main, f"a start with {limit}")
    log(f"started with {limit}: the window came up painted and the game quit cleanly")


def test(session, binary):
    markup_in_the_path(session, binary)
    under_limits(session, binary, "few-open-files", "--nofile=8:4096")
    under_limits(session, binary, "little-memory", "--as=83886080:unlimited")


if __name__ == "__main__":
    sys.exit(run_test(test))
