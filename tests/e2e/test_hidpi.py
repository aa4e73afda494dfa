#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""HiDPI: with a scale factor of 2 the window keeps its twips layout in twice as many pixels,
still centred, and draws its pictures afresh at that size. Screenshots of both scales, with
the piece chooser shown, land in the output folder for a look at their sharpness.
Usage: test_hidpi.py BINARY OUTDIR
"""

import sys

from desktop import Failure, layout, log, run_test
from desktop.board import BoardReader
from desktop.image import drawn_afresh, sharpness
from desktop.player import Player
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD


def fail(message):
    raise Failure(message)


def measure(session, binary, scale):
    """Starts the game at `scale`, checks it is centred, shows the piece chooser, saves
    hidpi-scaleN.png (the screen) and hidpi-scaleN-window.png, quits; returns the client size."""
    x = session.x
    game = session.start_game(binary, f"hidpi-scale{scale}", env={"QT_SCALE_FACTOR": str(scale)})
    main = x.wait_window(MAIN_TITLE)
    # Centred in logical pixels, so up to one logical pixel (scale pixels) off.
    (_, _, w, h), _ = x.wait_centred(main, scale)

    # New Game brings the Ball and the Tube pictures.
    menu = h // scale - layout.client_size()[1]
    bx, by, bw, bh = layout.pixels("SSCommand1")
    reader = BoardReader(layout.Places(x.geometry(main)), fail)
    reader.remember_hidden_chooser(x.screenshot())
    x.click_in(main, (bx + bw // 2) * scale, (menu + by + bh // 2) * scale)
    x.move_pointer_away()
    # The first frame with the chooser may still be half painted: it is taken once alike on
    # screenshots in a row.
    x.wait_steady(lambda: (lambda shot: shot if reader.chooser_shown(shot) else None)(x.screenshot()), HANG_GUARD,
                  f"New Game showed no piece chooser at scale {scale}", same=lambda a, b: a.data == b.data)
    log(f"scale {scale}: client {w}x{h}, screenshot {session.screenshot(f'hidpi-scale{scale}')}")
    session.screenshot(f"hidpi-scale{scale}-window", main)

    Player(session).quit(game, f"scale {scale}")
    return w, h


def test(session, binary):
    w1, h1 = measure(session, binary, 1)
    if w1 != layout.client_size()[0]:
        raise Failure(f"client width {w1} at scale 1, expected {layout.client_size()[0]}")
    w2, h2 = measure(session, binary, 2)
    if (w2, h2) != (2 * w1, 2 * h1):
        raise Failure(f"client {w2}x{h2} at scale 2, expected exactly twice {w1}x{h1}")
    log(f"scale 2: {w2}x{h2}, twice {w1}x{h1}")

    # The pictures are drawn at the new size, not small bitmaps enlarged: the Ball and the Tube
    # of the chooser and the logo, a few pixels in from their edges, at client pixels of scale 1.
    menu = h1 - layout.client_size()[1]
    one = session.x.load_picture(session.output_path("hidpi-scale1-window.png"))
    two = session.x.load_picture(session.output_path("hidpi-scale2-window.png"))
    for what, name in (("Ball", "Image1"), ("Tube", "Image2"), ("logo", "Image12")):
        px, py, pw, ph = layout.pixels(name)
        ratio, blockiness = sharpness(one, two, px + 4, menu + py + 4, pw - 8, ph - 8)
        verdict = f"edge ratio {ratio:.2f}, blockiness {blockiness:.2f}"
        if not drawn_afresh(ratio, blockiness):
            raise Failure(f"the {what} at scale 2 is an enlarged bitmap ({verdict}); see hidpi-scale*-window.png")
        log(f"{what} at scale 2: {verdict}")


if __name__ == "__main__":
    sys.exit(run_test(test))
