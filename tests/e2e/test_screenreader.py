#!/usr/bin/env python3
"""The game as a screen reader meets it on the AT-SPI bus: the nine cells are pressable buttons
named by row and column that say what they hold, the status box and the scores are named, the
drawn lines are not in the tree, and a cell pressed through its action takes the user's piece
and says so; a new status text is announced as a notification.
Usage: test_screenreader.py BINARY OUTDIR
"""

import re
import sys

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

from desktop import Failure, log  # noqa: E402
from desktop.atspi import Reader, run_reader_test  # noqa: E402
from desktop.titles import MAIN_TITLE  # noqa: E402

CELL_NAME = re.compile(r"^Row ([123]), column ([123])$")


def cells_of(reader, app):
    cells = reader.wait_all(app, lambda o: bool(CELL_NAME.match(o.get_name() or "")), 9, 20,
                            "the nine cells named 'Row R, column C' never appeared")
    by_number = {}
    for cell in cells:
        row, column = map(int, CELL_NAME.match(reader.name(cell)).groups())
        by_number[(row - 1) * 3 + column] = cell
    if sorted(by_number) != list(range(1, 10)):
        raise Failure(f"cells found: {sorted(by_number)}")
    return by_number


def contents(reader, cells):
    return {n: reader.description(cells[n]) for n in range(1, 10)}


def named(reader, app, role, name):
    found = reader.find_all(app, lambda o: o.get_role_name() == role and o.get_name() == name)
    if len(found) != 1:
        raise Failure(f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


def test(session, binary):
    game = session.start_game(binary, "game")
    session.x.wait_window(MAIN_TITLE, 30)
    reader = Reader(session)
    app = reader.wait_application(game.pid, 30)
    reader.listen("object:state-changed:showing", "object:property-change:accessible-description",
                  "object:text-changed:insert")

    cells = cells_of(reader, app)
    for n, cell in cells.items():
        role, what, actions = reader.role(cell), reader.description(cell), reader.actions(cell)
        log(f"cell {n}: {role} '{reader.name(cell)}' holds {what!r}, actions {actions}")
        if role != "push button" or what != "empty" or "Press" not in actions:
            raise Failure(f"cell {n} is a {role} holding {what!r} with actions {actions}")
        if reader.role(reader.fresh(cell).get_parent()) != "panel":
            raise Failure(f"cell {n} does not sit in the board's panel")

    status = named(reader, app, "text", "Status Messages:")
    named(reader, app, "label", "Your wins")
    named(reader, app, "label", "Computer's wins")
    named(reader, app, "image", "Zorvane '97 logo")
    board = reader.fresh(cells[1]).get_parent()
    children = [reader.name(board.get_child_at_index(i)) for i in range(board.get_child_count())]
    log(f"board '{reader.name(board)}' holds {children}")
    if len(children) != 12 or any(role == "filler" for role in map(reader.role, reader.find_all(board, bool))):
        raise Failure(f"the board holds more than its cells, panel and pictures: {children}")

    # New Game through the button's own action; the status text is announced.
    start = len(reader.events)
    reader.do_action(named(reader, app, "push button", "New Game"), "Press")
    prompt = "Pick the PIECE you want to use in this game"
    shown = reader.wait_event(lambda e: e.type == "object:state-changed:showing" and e.role == "notification"
                              and e.detail1 == 1, 10, "New Game's status text was not announced", start)
    reader.wait(lambda: reader.text(status) == prompt, 10, "the status box never read the prompt")
    notification = shown.source
    if reader.name(notification) != "Status Messages:":
        raise Failure(f"the announcement is named {reader.name(notification)!r}")
    reader.wait(lambda: reader.description(notification) == prompt, 10,
                lambda: f"the announcement says {reader.description(notification)!r}")

    ball = named(reader, app, "push button", "Ball")
    reader.wait(lambda: "Press" in reader.actions(ball) and "showing" in reader.states(ball), 10,
                "the Ball picture never became pressable")
    reader.do_action(ball, "Press")
    reader.wait(lambda: "showing" not in reader.states(ball), 10, "the chooser stayed after the Ball was pressed")

    # The computer may have opened: press the first empty cell and read it back.
    before = contents(reader, cells)
    tubes = list(before.values()).count("Tube")
    if tubes > 1 or "Ball" in before.values():
        raise Failure(f"after the choice the board holds {before}")
    target = next(n for n in range(1, 10) if before[n] == "empty")
    log(f"board before: {before}; pressing cell {target}")
    start = len(reader.events)
    reader.do_action(cells[target], "Press")
    reader.wait(lambda: reader.description(cells[target]) == "Ball", 10,
                lambda: f"cell {target} reads {reader.description(cells[target])!r} after Press")
    reader.wait_event(lambda e: e.type == "object:property-change:accessible-description"
                      and e.name == reader.name(cells[target]), 10,
                      "no description change was heard for the pressed cell", start)
    # A reader keeps quiet about a description change, so the move is announced as well.
    told = f"Ball in {reader.name(cells[target])}"
    reader.wait_event(lambda e: e.type == "object:state-changed:showing" and e.role == "notification"
                      and e.name == "Your move" and e.description == told, 10, f"'{told}' was not announced", start)
    after = reader.wait(lambda: (lambda c: c if list(c.values()).count("Tube") == tubes + 1 else None)(
        contents(reader, cells)), 10, "the computer's reply never showed in the tree")
    log(f"board after: {after}")
    if "sensitive" in reader.states(cells[target]):
        raise Failure(f"the taken cell {target} is still sensitive: {reader.states(cells[target])}")

    # A taken cell's Press does nothing, as a click on it does.
    reader.do_action(cells[target], "Press")
    reader.pump(0.5)
    if contents(reader, cells) != after:
        raise Failure(f"pressing the taken cell {target} changed the board: {contents(reader, cells)}")
    reader.log_events()
    game.expect_silent()


if __name__ == "__main__":
    sys.exit(run_reader_test(test))
