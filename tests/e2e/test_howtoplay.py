#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The How to Play window and the new menus on the real screen, at 96 DPI and with
QT_SCALE_FACTOR=2: F1 and Help > How to Play open the window over the game (its middle inside the
game's window, as README says), Escape and Return close it; the Play and Help menus open by Alt+P and Alt+H and read whole by OCR (tesseract), as
does the window with its title; Ctrl+Q asks "Give up" as Exit does.
Usage: test_howtoplay.py BINARY OUTDIR
"""

import os
import sys

from desktop import Failure, log, run_test
import boxes
from desktop.titles import GIVE_UP
from desktop.x import HANG_GUARD

HOW_TO_PLAY = "How to Play"
# Take back and Hint stand dimmed between them outside a game, too faint for the OCR.
PLAY_ENTRIES = ["Against the computer", "Against an easy computer", "Against an unbeatable computer",
                "Two players", "Statistics"]
HELP_ENTRIES = ["How to Play"]
# A sentence of each part of the window, and keys from the top and the bottom of its table.
HELP_TEXTS = [
    "a full board with no line is a draw.",
    "The choice starts with the next New Game.",
    "Only games against the computer count.",
    "Ctrl+N New Game",
    "F1 this window",
]


def read_popup(session, reader, game, name, entries):
    """Screenshots the menu that just opened (an override-redirect window of the game) and
    checks that the OCR reads each entry whole."""
    x = session.x
    popups = x.wait(lambda: x.unmanaged_windows(game.pid), HANG_GUARD, f"the {name} menu did not open")
    _, left, top, width, height = popups[0]

    def painted():
        # The menu paints once mapped: more than one colour in it, and the same on looks in a row.
        shot = boxes.crop(x.screenshot(), left, top, width, height)
        return shot if len(set(shot.data[i:i + 3] for i in range(0, len(shot.data), 3))) > 1 else None

    menu = x.wait_steady(painted, HANG_GUARD, f"the {name} menu was never painted", same=lambda a, b: a.data == b.data)
    path = menu.save_png(session.output_path(f"{name}.png"))
    read = reader.ocr.now(reader.ocr.picture(path), ["-resize", f"{int(300 / reader.scale)}%", "-colorspace", "Gray"])
    for entry in entries:
        score = boxes.best_match(boxes.normalise(read), boxes.normalise(entry))
        last = boxes.normalise(entry).split()[-1]
        if score < 0.85 or last not in boxes.normalise(read).split():
            raise Failure(f"the {name} menu ({path}) does not show {entry!r} whole: the OCR reads {read.strip()!r} "
                          f"(best match {score:.2f})")
    log(f"read the {name} menu: {' '.join(read.split())!r}")
    return boxes.normalise(read)


def run(session, binary, scale):
    x = session.x
    tag = f"{scale}x"
    reader = boxes.Reader(session, scale)
    game, main, folder, _ = boxes.start(session, binary, scale, f"howtoplay-{tag}")

    # F1: the window opens and the game goes on under it; Escape closes it.
    x.key(main, "F1")
    wid = x.wait_window(HOW_TO_PLAY)
    reader.read_box(wid, HOW_TO_PLAY, HELP_TEXTS, f"{tag}-how-to-play")
    # Where README says it opens: over the game.
    help_x, help_y, help_w, help_h = x.geometry(wid)
    main_x, main_y, main_w, main_h = x.geometry(main)
    middle = (help_x + help_w // 2, help_y + help_h // 2)
    if not (main_x <= middle[0] < main_x + main_w and main_y <= middle[1] < main_y + main_h):
        raise Failure(f"How to Play ({help_w}x{help_h} at {help_x},{help_y}) does not open over the game "
                      f"({main_w}x{main_h} at {main_x},{main_y})")
    x.key(main, "ctrl+n")
    if x.find_windows(GIVE_UP) or not x.is_mapped(wid):
        raise Failure("Ctrl+N on the main window did not leave the How to Play window open over it")
    x.answer(wid, "Escape")
    if not game.running() or not x.is_mapped(main):
        raise Failure("closing How to Play took the game with it")
    log(f"{tag}: F1 opened How to Play over the game, Escape closed it")

    # Help > How to Play by the keyboard; Return closes it.
    x.key(main, "alt+h")
    read = read_popup(session, reader, game, f"{tag}-help-menu", HELP_ENTRIES)
    # The entry's key beside it; the OCR takes a 1 after an F for an l now and then.
    if not ({"f1", "fl"} & set(read.split())):
        raise Failure(f"the Help menu shows no F1 beside How to Play: the OCR reads {read!r}")
    x.key(main, "h")
    wid = x.wait_window(HOW_TO_PLAY)
    x.answer(wid, "Return")
    log(f"{tag}: Help > How to Play opened it, Return closed it")

    x.key(main, "alt+p")
    read_popup(session, reader, game, f"{tag}-play-menu", PLAY_ENTRIES)
    x.key(main, "Escape")
    x.wait(lambda: not x.unmanaged_windows(game.pid), HANG_GUARD, "Escape did not close the Play menu")

    # Ctrl+Q: the same question as Exit; No keeps the game, Yes ends it.
    x.key(main, "ctrl+q")
    box = x.wait_window(GIVE_UP)
    reader.read_box(box, GIVE_UP, ["Do you want to quit?"], f"{tag}-ctrl-q")
    x.answer(box, "Escape")
    if not game.running():
        raise Failure("No after Ctrl+Q ended the game")
    x.key(main, "ctrl+q")
    x.answer(x.wait_window(GIVE_UP), "y")
    if game.wait_exit() != 0:
        raise Failure("Yes after Ctrl+Q did not end the game with status 0")
    game.expect_silent()
    if os.listdir(folder):
        raise Failure(f"the game left {os.listdir(folder)} in its folder")
    log(f"{tag}: Ctrl+Q asked 'Give up'; No kept the game, Yes ended it")


def test(session, binary):
    for scale in (1, 2):
        run(session, binary, scale)


if __name__ == "__main__":
    sys.exit(run_test(test))
