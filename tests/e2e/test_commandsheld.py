#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Nothing runs inside a box or a wait, through the real window and the real event paths.

A screen reader's Press on New Game while the win box is open: the click arrives from the bus,
past the box's modality, and does nothing; once the boxes are closed the player goes on. Then,
while another copy of the player's own holds the record's lock and the game waits for it, the
window manager asks the game to close: no "Give up" opens inside the wait; it is asked once the
stop box has been closed, No keeps the game, and record.dat keeps its old record.
Usage: test_commandsheld.py BINARY OUTDIR
"""

import sys

from desktop.atspi import use_system_python

use_system_python()

from desktop import Failure, log  # noqa: E402
from desktop.atspi import Reader, run_reader_test  # noqa: E402
from desktop.board import LINES  # noqa: E402
from desktop.player import Player  # noqa: E402
from desktop.titles import CONGRATULATIONS, GIVE_UP, MAIN_TITLE, NAME_PROMPT, RECORD_FILE, WINNER  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402
from records import expect_kept, quit_game  # noqa: E402
from test_recordlock import hold_the_lock  # noqa: E402

PROMPT = "Pick the PIECE you want to use in this game"


def named(reader, app, role, name):
    found = reader.find_all(app, lambda o: o.get_role_name() == role and o.get_name() == name)
    if len(found) != 1:
        raise Failure(f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


class PressingPlayer(Player):
    """Presses New Game through the reader while the first win box of a won game is open."""

    def __init__(self, session, folder, reader, app):
        super().__init__(session, folder)
        self.reader_client = reader
        self.app = app
        self.pressed = False

    def finish(self, mine):
        reader = self.reader_client
        box = self.x.wait_window(WINNER)
        won = any(set(cells) <= mine for cells in LINES.values())
        if won and not self.pressed:
            status = named(reader, self.app, "text", "Status Messages:")
            before = reader.text(status)
            button = named(reader, self.app, "push button", "New Game")
            reader.do_action(button, "Press")
            # The button shows itself pressed, then clicks: once it is up again the click is done.
            reader.wait(lambda: "pressed" not in reader.states(button), 10, "New Game stayed pressed")
            ball = named(reader, self.app, "push button", "Ball")
            for _ in range(3):
                reader.pump(0.1)
                if "showing" in reader.states(ball) or reader.text(status) != before:
                    raise Failure(f"New Game ran inside the win box: the status reads {reader.text(status)!r}, "
                                  f"the Ball is {reader.states(ball)}")
            if not self.x.is_mapped(box):
                raise Failure("the win box went away at the reader's Press")
            self.pressed = True
            log("a reader's Press on New Game during the win box did nothing")
        return super().finish(mine)


class WaitingPlayer(Player):
    """Gives the name while another copy holds the lock, then closes the window through the
    window manager while the game waits for the lock."""

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        x.close(x.wait_window(MAIN_TITLE))
        log(f"gave the name {name!r} and asked the window manager to close the game during the wait")

        def stop_box():
            if x.find_windows(GIVE_UP):
                raise Failure("'Give up' opened inside the wait for the lock")
            return x.find_window(RECORD_FILE)
        box = x.wait(stop_box, HANG_GUARD, lambda: "the stop box never came")
        if x.find_windows(CONGRATULATIONS):
            self.fail("'Congratulations' shows although the record could not be stored")
        x.answer(box, "Return")
        question = x.wait_window(GIVE_UP)
        log("the held close asked 'Do you want to quit?' once the stop box was closed")
        x.answer(question, "n")


def test(session, binary):
    folder = session.fresh_folder()
    reader = Reader(session)
    game = session.start_game(binary, "reader-press", cwd=folder)
    session.x.wait_window(MAIN_TITLE)
    app = reader.wait_application(game.pid, 30)
    player = PressingPlayer(session, folder, reader, app)
    player.win("Tester", 30)
    if not player.pressed:
        raise Failure("no win box was pressed through")
    # The player goes on: New Game and a piece, each seen on the screen.
    player.new_game("Ball")
    log("after the boxes New Game and the Ball work")
    quit_game(session, game)

    folder = session.fresh_folder()
    copy = hold_the_lock(session, folder)
    try:
        game = session.start_game(binary, "close-in-wait", cwd=folder)
        WaitingPlayer(session, folder).win("Tester", 30)
        if not game.running() or not session.x.is_mapped(session.x.wait_window(MAIN_TITLE)):
            raise Failure("No to the held close did not keep the game")
        quit_game(session, game)
    finally:
        copy.stop()
    expect_kept(folder, "although the lock could not be had")
    log("the close during the wait was held: asked after the stop box, nothing written")


if __name__ == "__main__":
    sys.exit(run_reader_test(test))
