#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The software centre's screenshots, made by scripts/screenshots.py from the real window: the
two pictures the metadata names exist, at scale 1 (a frame around the window's own size), and
show the window: the board's teal grid in the game, the record's champion in the dialog.
Usage: test_screenshots.py BINARY OUTDIR
"""

import os
import re
import subprocess
import sys

from desktop import layout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

TEAL = (0, 128, 128)
METAINFO = os.path.join(ROOT, "assets", "desktop", "org.zorvane.zorvane.metainfo.xml.in")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr, flush=True)
    return 1


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, timeout=30)
    return tuple(int(v) for v in out.stdout.split()) if out.returncode == 0 else None


def pixels(path):
    out = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, timeout=30, check=True)
    data = out.stdout
    return {tuple(data[i:i + 3]) for i in range(0, len(data), 3)}


def main():
    binary, outdir = os.path.realpath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shots = os.path.join(outdir, "shots")
    made = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "screenshots.py"), binary, shots],
                          timeout=240)
    if made.returncode != 0:
        return fail(f"scripts/screenshots.py ended with status {made.returncode}")

    with open(METAINFO, encoding="utf-8") as source:
        named = re.findall(r"/screenshots/@PROJECT_VERSION@/([\w.-]+\.png)</image>", source.read())
    if sorted(named) != ["game.png", "record.png"]:
        return fail(f"the metadata names the screenshots {named}, not game.png and record.png")

    client_w, client_h = layout.client_size()
    game = os.path.join(shots, "game.png")
    size = size_of(game) if os.path.exists(game) else None
    # At scale 1 the window is its layout's size plus a menu bar, framed by a few pixels.
    if not size or not (client_w < size[0] <= client_w + 40 and client_h + 12 < size[1] <= client_h + 80):
        return fail(f"game.png is {size}, not the {client_w}x{client_h} window at scale 1 with its frame")
    colours = pixels(game)
    if TEAL not in colours or len(colours) < 50:
        return fail(f"game.png shows no board: {len(colours)} colours, teal {'found' if TEAL in colours else 'missing'}")
    print(f"game.png {size[0]}x{size[1]}, {len(colours)} colours with the teal grid", flush=True)

    record = os.path.join(shots, "record.png")
    size = size_of(record) if os.path.exists(record) else None
    if not size:
        return fail("no record.png")
    prepared = os.path.join(shots, "record-ocr.png")
    subprocess.run(["convert", record, "-resize", "300%", "-colorspace", "Gray", prepared], check=True, timeout=30)
    read = subprocess.run(["tesseract", prepared, "-", "--psm", "6"], capture_output=True, text=True,
                          timeout=60).stdout
    os.remove(prepared)
    form_w, form_h = (round(v / layout.TWIPS_PER_PIXEL) for v in layout.FORM2_CLIENT)
    if not (form_w < size[0] <= form_w + 40 and form_h < size[1] <= form_h + 60):
        return fail(f"record.png is {size}, not the {form_w}x{form_h} Best Record dialog with its frame")
    if "Best Record" not in read or "Ok" not in read.split():
        return fail(f"record.png does not show the Best Record dialog: the OCR reads {read!r}")
    print(f"record.png {size[0]}x{size[1]} reads {' '.join(read.split())!r}", flush=True)
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
