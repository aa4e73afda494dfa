#!/usr/bin/env python3
"""A new record under a file-size limit of 0 (ulimit -f 0), through the real window: a write past
the limit would end the game with SIGXFSZ halfway through the record. The game is played until
it is won, the name is given, and then the stop box titled "Best Record file" shows instead of
"Congratulations"; the game goes on, the win is still counted, record.dat keeps its old record
byte for byte and no temporary file is left.
Usage: test_recordfilesize.py BINARY OUTDIR
"""

import os
import sys

from desktop import Failure, log, run_test
from desktop.titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE
from test_recordfulldisk import OLD, FullDiskPlayer


def test(session, binary):
    folder = session.fresh_folder()
    with open(os.path.join(folder, "record.dat"), "wb") as out:
        out.write(OLD)
    # prlimit sets the limit and runs the game in its own place.
    game = session.start_game("prlimit", "filesize", args=("--fsize=0", binary), cwd=folder)
    # The disk refuses the record as a full one would.
    FullDiskPlayer(session, folder).win("Tester", 30)
    x = session.x
    main = x.wait_window(MAIN_TITLE)
    x.close(main)
    give_up = x.wait_window(GIVE_UP)
    for shown in (CONGRATULATIONS, BEST_RECORD):
        if x.find_windows(shown):
            raise Failure(f"'{shown}' showed after the stop box")
    x.answer(give_up, "y")
    status = game.wait_exit()
    if status != 0:
        raise Failure(f"the game ended with status {status}")
    game.expect_silent()
    with open(os.path.join(folder, "record.dat"), "rb") as source:
        kept = source.read()
    if kept != OLD:
        raise Failure(f"record.dat changed under the file-size limit: {kept!r}")
    if sorted(os.listdir(folder)) != ["record.dat"]:
        raise Failure(f"the game left more in its folder: {sorted(os.listdir(folder))}")
    log("file-size limit 0: the stop box, record.dat kept its old record, nothing else was left")


if __name__ == "__main__":
    sys.exit(run_test(test))
