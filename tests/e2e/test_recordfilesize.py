#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new record under a file-size limit of 0 (ulimit -f 0), through the real window: a write past
the limit would end the game with SIGXFSZ halfway through the record. The game is played until
it is won, the name is given, and then the stop box titled "Best Record file" shows instead of
"Congratulations"; the game goes on, the win is still counted, record.dat keeps its old record
byte for byte and no temporary file is left.
Usage: test_recordfilesize.py BINARY OUTDIR
"""

import os
import sys

from desktop import log, run_test
from desktop.titles import BEST_RECORD, CONGRATULATIONS
from records import OLD, expect_kept, quit_game
from test_recordfulldisk import FullDiskPlayer


def test(session, binary):
    folder = session.fresh_folder()
    with open(os.path.join(folder, "record.dat"), "wb") as out:
        out.write(OLD)
    # prlimit sets the limit and runs the game in its own place.
    game = session.start_game("prlimit", "filesize", args=("--fsize=0", binary), cwd=folder)
    # The disk refuses the record as a full one would.
    FullDiskPlayer(session, folder).win("Tester", 30)
    quit_game(session, game, absent=(CONGRATULATIONS, BEST_RECORD))
    expect_kept(folder, "under the file-size limit")
    log("file-size limit 0: the stop box, record.dat kept its old record, nothing else was left")


if __name__ == "__main__":
    sys.exit(run_test(test))
