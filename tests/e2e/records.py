"""What the real-window tests of the record file share: the old record they put in place, the
end of the game as a player quits it, and the folder found as it was left."""

import os

from desktop import Failure
from desktop.titles import GIVE_UP, MAIN_TITLE

# A slow record any win beats.
OLD = b'9999,"01-01-2000","Old"\r\n'


def contents(path):
    with open(path, "rb") as source:
        return source.read()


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
