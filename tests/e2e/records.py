# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real-window tests of the record file share: the old record they put in place, the
end of the game as a player quits it, and the folder found as it was left."""

import os

from desktop import Failure, log
from desktop.titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE, RECORD_FILE

# A slow record any win beats.
OLD = b'9999,"01-01-2000","Old"\r\n'


def contents(path):
    with open(path, "rb") as source:
        return source.read()


def close_stop_box(player, why, shot, instead=(CONGRATULATIONS, BEST_RECORD)):
    """The record's stop box ("Best Record file") as a player meets it at a win: none of the
    boxes it comes `instead` of shows beside it (a failure says "'TITLE' shows WHY"); it is kept
    as the screenshot `shot` and closed."""
    x = player.x
    box = x.wait_window(RECORD_FILE)
    for other in instead:
        if x.find_windows(other):
            player.fail(f"'{other}' shows {why}")
    player.session.screenshot(shot)
    x.answer(box, "Return")
    log(f"the stop box came instead of '{instead[0]}'")


def quit_game(session, game, what="", absent=()):
    """Closes the main window and answers "Give up" with Yes: status 0, nothing printed. None
    of the `absent` titles may show while the question is asked (nothing of a record comes
    after its stop box: the close is handled next). `what` names the run in a failure."""
    x = session.x
    x.close(x.wait_window(MAIN_TITLE))
    question = x.wait_window(GIVE_UP)
    for title in absent:
        if x.find_windows(title):
            raise Failure(f"'{title}' showed{' ' + what if what else ''} before the close was asked")
    x.answer(question, "y")
    status = game.wait_exit()
    if status != 0:
        raise Failure(f"the game ended with status {status}{' ' + what if what else ''}")
    game.expect_silent()


def expect_kept(folder, what, old=OLD, beside=()):
    """record.dat still holds `old`, and the folder nothing else but `beside`."""
    kept = contents(os.path.join(folder, "record.dat"))
    if kept != old:
        raise Failure(f"record.dat changed {what}: {kept!r}")
    left = sorted(os.listdir(folder))
    if left != sorted(["record.dat", *beside]):
        raise Failure(f"the game left more in its folder: {left}")
