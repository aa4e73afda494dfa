#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the software centre's screenshots from the real window, at scale 1, in English: a game
in progress (game.png) and the Best Record dialog (record.png), each with the window manager's
frame, in a private desktop of the test toolkit (Xvfb and openbox). The metadata names them
under the homepage's screenshots/VERSION/ folder, where a release uploads them.

Usage: scripts/screenshots.py BINARY OUTDIR
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sources
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from desktop import Failure, Session, log  # noqa: E402
from desktop.board import EMPTY, THEIRS, completing  # noqa: E402
from desktop.player import Player  # noqa: E402
from desktop.titles import BEST_RECORD, GIVE_UP  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

# A record the dialog shows: a quick win by a named player.
RECORD = b'2.75,"12-20-2026","Ann"\r\n'


def shoot(session, wid, path):
    """The window with its frame, once two looks in a row agree, as a PNG."""
    x = session.x
    left, top, width, height = x.wait(lambda: x.outer_geometry(wid), HANG_GUARD, f"window {wid} has no frame")
    image = x.wait_steady(x.screenshot, HANG_GUARD, f"window {wid} never shows steady", looks=2,
                          same=lambda a, b: a.data == b.data)
    rows = [image.data[((top + j) * image.width + left) * 3:((top + j) * image.width + left + width) * 3]
            for j in range(height)]
    ppm = path[:-4] + ".ppm"
    with open(ppm, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))
    subprocess.run(["convert", ppm, "-strip", path], check=True, capture_output=True, timeout=HANG_GUARD)
    os.remove(ppm)
    log(f"{path}: {width}x{height}")
    return width, height


def make(session, binary, outdir):
    x = session.x
    folder = session.fresh_folder()
    with open(os.path.join(folder, "record.dat"), "wb") as record:
        record.write(RECORD)
    # English, whatever the machine's locale.
    game = session.start_game(binary, "screenshots", env={"LANG": "C"}, cwd=folder)
    player = Player(session, folder)
    main = player.find_main_window()
    x.wait_centred(main, 1)

    # A game under way: the Ball taken, the centre or a corner played twice, the computer's
    # two-in-a-row blocked, so that whatever the computer does the game goes on.
    player.new_game("Ball")
    board, _ = player.read_board()
    mine = set()
    for _ in range(2):
        threats = completing(board, THEIRS)
        move = threats[0] if threats else next(n for n in (5, 1, 9, 3, 7) if board[n - 1] == EMPTY)
        board = player.move(board, move, mine)
    log(f"the game under way: cells {sorted(mine)} the Ball's, {[n for n in range(1, 10) if board[n - 1] == THEIRS]} "
        "the Tube's")
    # A click where it does nothing (the menu bar's empty end), as a player's would, so that the
    # pictures show no focus marks.
    width = x.geometry(main)[2]
    x.click_in(main, width - 4, 4)
    x.move_pointer_away()
    sizes = {"game": shoot(session, main, os.path.join(outdir, "game.png"))}

    x.key(main, "ctrl+r")
    dialog = x.wait_window(BEST_RECORD)
    # On the dialog's frame, left of its captions, where a click does nothing either.
    x.click_in(dialog, 4, x.geometry(dialog)[3] // 2)
    x.move_pointer_away()
    sizes["record"] = shoot(session, dialog, os.path.join(outdir, "record.png"))
    x.answer(dialog, "Return")

    x.key(main, "ctrl+x")
    x.answer(x.wait_window(GIVE_UP), "y")
    if game.wait_exit() != 0:
        raise Failure("the game did not end cleanly")
    return sizes


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    try:
        with Session(os.path.join(outdir, "session"), env={"LC_ALL": None, "LANGUAGE": None}) as session:
            make(session, binary, outdir)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
