#!/usr/bin/env python3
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
sys.path.insert(0, os.path.join(ROOT, "tests"))
from desktop import Failure, Session, log  # noqa: E402
from desktop.titles import BEST_RECORD, GIVE_UP, MAIN_TITLE  # noqa: E402

# A record the dialog shows: a quick win by a named player.
RECORD = b'2.75,"12-20-2026","Ann"\r\n'


def shoot(session, wid, path):
    """The window with its frame, once two looks in a row agree, as a PNG."""
    x = session.x
    left, top, width, height = x.wait(lambda: x.outer_geometry(wid), 10, f"window {wid} has no frame")
    previous = None
    for _ in range(30):
        image = x.screenshot()
        if previous is not None and image.data == previous.data:
            break
        previous = image
        x.holds(lambda: True, 0.2)
    rows = [image.data[((top + j) * image.width + left) * 3:((top + j) * image.width + left + width) * 3]
            for j in range(height)]
    ppm = path[:-4] + ".ppm"
    with open(ppm, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))
    subprocess.run(["convert", ppm, "-strip", path], check=True, capture_output=True, timeout=30)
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
    main = x.wait_window(MAIN_TITLE)
    x.wait_centred(main, 1)

    # A game under way: the Ball taken, the centre and a corner played.
    x.key(main, "ctrl+n")
    x.key(main, "b")
    for cell in ("5", "1", "9"):
        x.key(main, cell)
        x.holds(lambda: True, 0.5)
    # A click where it does nothing (the menu bar's empty end) ends the keyboard's use, as a
    # player's would, so that the pictures show no focus marks.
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
