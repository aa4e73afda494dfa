#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it on the AT-SPI bus: the nine cells are pressable buttons
named by row and column that say what they hold, the status box and the scores are named, the
drawn lines are not in the tree, and a cell pressed through its action takes the user's piece
and says so; a new status text is announced as a notification. What is told is heard as a
reader hears it: how to play once at start-up, "No best record yet" for Records with no record,
the Best Record dialog as a dialog that holds its record, "Your turn" after the toss and each
reply, the reply as the last thing heard after a digit move, the winning line before its box.
With the accessibility bridge on: F10 opens the menu bar on its first menu and the arrows the
others, as Alt and the menus' letters do (the keys How to Play and README name); How to Play
is a read-only text that has the focus, read whole and in order through the text interface, in
English, German and French; a mode's message is heard once: read in the status box the menu
gives the focus back to, else told, and the box's own change never; each move is one message (the move with its reply or its turn);
a digit move gives the played cell the focus, and the next arrow is heard from there; an arrow
at the board's edge is answered by a cue; after a two-player win the status box says who won.
Usage: test_screenreader.py BINARY OUTDIR
"""

import os
import re
import sys

from desktop.atspi import use_system_python  # noqa: E402

use_system_python()

from desktop import Failure, log  # noqa: E402
from desktop.atspi import Reader, held, run_reader_test  # noqa: E402
from desktop.titles import MAIN_TITLE  # noqa: E402
from desktop.x import HANG_GUARD  # noqa: E402

HOW_TO_PLAY = ("Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, "
               "1 to 9 place it in that cell.")
LINE = re.compile(r"^(Row [123]|Column [123]|Diagonal from top (left|right)), (your|the computer's) line$")
RECORD_LINE = b'12.5,"01-02-2003","Old Champ"\r\n'
RECORD_SAID = "Champion: Old Champ. Time elapsed: 12.5 seconds. Date: 2 January 2003."
# How to Play in each language the bus is read in: its headings in order, then the start of the
# first paragraph, which the window's description says as it opens.
HELP = {
    "C.UTF-8": (["The game", "Who plays", "The record", "Keys"], "Pick the Ball or the Tube, then take turns"),
    "de_DE.UTF-8": (["Das Spiel", "Wer spielt", "Der Rekord", "Tasten"], "Wähle die Kugel oder den Ring"),
    "fr_FR.UTF-8": (["Le jeu", "Qui joue", "Le record", "Touches"], None),
}


def contents(reader, cells):
    return {n: held(reader.description(cells[n])) for n in range(1, 10)}


def told(reader, since=0):
    """The notifications heard since index `since`, as (title, text)."""
    return [(e.name, e.description) for e in reader.events[since:]
            if e.type == "object:state-changed:showing" and e.role == "notification" and e.detail1 == 1]


def named(reader, app, role, name):
    found = reader.find_all(app, lambda o: o.get_role_name() == role and o.get_name() == name)
    if len(found) != 1:
        raise Failure(f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


def test(session, binary):
    # Heard from before the game starts, so that what it says at start-up is heard too.
    reader = Reader(session)
    reader.listen("object:state-changed:showing", "object:property-change:accessible-description",
                  "object:text-changed:insert", "object:state-changed:focused", "object:text-selection-changed")
    game = session.start_game(binary, "game")
    session.x.wait_window(MAIN_TITLE)
    app = reader.wait_application(game.pid, HANG_GUARD)
    reader.wait(lambda: told(reader), HANG_GUARD, "nothing was told at start-up")

    cells = reader.wait_cells(app, HANG_GUARD)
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
                              and e.detail1 == 1, HANG_GUARD, "New Game's status text was not announced", start)
    reader.wait(lambda: reader.text(status) == prompt, HANG_GUARD, "the status box never read the prompt")
    notification = shown.source
    if reader.name(notification) != "Status Messages:":
        raise Failure(f"the announcement is named {reader.name(notification)!r}")
    reader.wait(lambda: reader.description(notification) == prompt, HANG_GUARD,
                lambda: f"the announcement says {reader.description(notification)!r}")
    reader.pump(0.5)
    if [said for _, said in told(reader, start)].count(prompt) != 1:
        raise Failure(f"New Game's status was told {told(reader, start)}")

    ball = named(reader, app, "push button", "Ball")
    reader.wait(lambda: "Press" in reader.actions(ball) and "showing" in reader.states(ball), HANG_GUARD,
                "the Ball picture never became pressable")
    reader.do_action(ball, "Press")
    reader.wait(lambda: "showing" not in reader.states(ball), HANG_GUARD,
                "the chooser stayed after the Ball was pressed")

    # The computer may have opened: press the first empty cell and read it back.
    before = contents(reader, cells)
    tubes = list(before.values()).count("Tube")
    if tubes > 1 or "Ball" in before.values():
        raise Failure(f"after the choice the board holds {before}")
    target = next(n for n in range(1, 10) if before[n] == "empty")
    log(f"board before: {before}; pressing cell {target}")
    start = len(reader.events)
    reader.do_action(cells[target], "Press")
    reader.wait(lambda: reader.description(cells[target]) == "taken by Ball", HANG_GUARD,
                lambda: f"cell {target} reads {reader.description(cells[target])!r} after Press")
    reader.wait_event(lambda e: e.type == "object:property-change:accessible-description"
                      and e.name == reader.name(cells[target]), HANG_GUARD,
                      "no description change was heard for the pressed cell", start)
    # A reader keeps quiet about a description change, so the move is announced as well, with
    # the computer's reply in the same message.
    move = f"Ball in {reader.name(cells[target])}. Computer's move: Tube in Row "
    reader.wait_event(lambda e: e.type == "object:state-changed:showing" and e.role == "notification"
                      and e.name == "Your move" and e.description.startswith(move)
                      and e.description.endswith(". Your turn"), HANG_GUARD, f"'{move}...' was not announced",
                      start)
    if len(told(reader, start)) != 1:
        raise Failure(f"the move and its reply were told as {told(reader, start)}")
    after = reader.wait(lambda: (lambda c: c if list(c.values()).count("Tube") == tubes + 1 else None)(
        contents(reader, cells)), HANG_GUARD, "the computer's reply never showed in the tree")
    log(f"board after: {after}")
    # Taken, not "grayed": a reader would call an insensitive cell unavailable on every visit.
    if "sensitive" not in reader.states(cells[target]) or reader.description(cells[target]) != "taken by Ball":
        raise Failure(f"the taken cell {target} is {reader.states(cells[target])}, "
                      f"described {reader.description(cells[target])!r}")

    # A taken cell's Press does nothing, as a click on it does.
    reader.do_action(cells[target], "Press")
    reader.pump(0.5)
    if contents(reader, cells) != after:
        raise Failure(f"pressing the taken cell {target} changed the board: {contents(reader, cells)}")
    heard_whole_game(session, reader, app, cells, status, game)
    reader.log_events()
    game.expect_silent()
    game.stop()
    for lang in ("de_DE.UTF-8", "fr_FR.UTF-8"):
        help_in_language(session, reader, binary, lang)


def line_said(said):
    """The winning line in what was told: its own message (the computer's line, found by the
    referee's next pass) or the end of the move that made it (the player's)."""
    for title, text in said:
        if title == "Winning line":
            return text
        if "Winning line: " in (text or ""):
            return text.split("Winning line: ", 1)[1]
    return None


def focused_since(reader, start, match, what):
    return reader.wait_event(lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1 and match(e),
                             HANG_GUARD, what, start)


def menus_by_keys(session, reader, main, game):
    """F10 opens the first menu on its first entry and the arrows the others; Alt and each
    menu's letter open it too. Each is heard as the focus on the menu's first entry."""
    x = session.x
    firsts = {"Options": "New Game", "Play": "Against the computer", "Help": "How to Play"}

    def close():
        x.key(main, "Escape", "Escape")
        x.wait(lambda: not x.unmanaged_windows(game.pid), HANG_GUARD, "Escape left a menu open")

    start = len(reader.events)
    x.key(main, "F10")
    for menu, key in (("Options", None), ("Play", "Right"), ("Help", "Right")):
        if key:
            start = len(reader.events)
            x.key(main, key)
        focused_since(reader, start, lambda e: e.role == "menu item" and e.name == firsts[menu],
                      f"F10{', ' + key if key else ''} did not open the {menu} menu on {firsts[menu]!r}")
    log(f"F10 opened {list(firsts)} in turn, each on its first entry")
    close()
    for menu, letter in (("Options", "o"), ("Play", "p"), ("Help", "h")):
        start = len(reader.events)
        x.key(main, f"alt+{letter}")
        focused_since(reader, start, lambda e: e.role == "menu item" and e.name == firsts[menu],
                      f"Alt+{letter.upper()} did not open the {menu} menu with the bridge on")
        close()
    log("Alt+O, Alt+P and Alt+H opened their menus with the bridge on")


def help_read(reader, app, headings, opening):
    """How to Play as the reader meets it on F1: a read-only text with the focus, read whole
    and in order; the window's description is its first paragraph."""
    heard = focused_since(reader, 0, lambda e: e.role == "text" and e.source is not None
                          and "read-only" in reader.states(e.source) and reader.text(e.source), "F1 put the focus "
                          "on no read-only text")
    text = reader.text(heard.source)
    places = [text.find(h) for h in headings]
    if -1 in places or places != sorted(places) or not text.startswith(headings[0]):
        raise Failure(f"How to Play's text does not hold {headings} in order: {text[:300]!r}")
    if any(c in text for c in "\ufdd0\ufdd1\ufffc\u2029"):
        raise Failure(f"How to Play's text carries characters no reader can say: {text!r}")
    lines = [line for line in text.split("\n") if line.strip()]
    iface = reader.fresh(heard.source).get_text_iface()
    if iface.get_caret_offset() != 0:
        raise Failure(f"How to Play opens with its caret at {iface.get_caret_offset()}, not at the top")
    dialog = reader.fresh(heard.source).get_parent()
    description = reader.description(dialog)
    if reader.role(dialog) != "dialog" or not description.startswith(headings[0] + ". ") or (
            opening and opening not in description):
        raise Failure(f"the How to Play window is a {reader.role(dialog)} described {description!r}")
    log(f"How to Play: {reader.role(dialog)} '{reader.name(dialog)}' described {description[:60]!r}..., "
        f"{len(lines)} lines in order, headings {headings}: {text!r}")


def help_in_language(session, reader, binary, lang):
    locales = os.environ.get("ZV_TEST_LOCPATH")
    if not locales or not os.path.isdir(os.path.join(locales, lang)):
        log(f"no locale {lang} made for this build: How to Play is read in English only")
        return
    game = session.start_game(binary, f"game-{lang}", env={"LANG": lang, "LOCPATH": locales})
    main = session.x.wait_window(MAIN_TITLE)
    reader.wait_application(game.pid, HANG_GUARD)
    reader.events.clear()
    session.x.key(main, "F1")
    help_read(reader, None, *HELP[lang])
    game.expect_silent()
    game.stop()


def mode_told_once(session, reader, main, status, entry, said, in_status_box):
    """A mode chosen by F10: its message heard once. From the status box the menu gives the
    focus back to the box, which the reader reads with its new text: no notification besides.
    From elsewhere one notification. The box's own change is never told."""
    x = session.x
    start = len(reader.events)
    x.key(main, "F10", "Right", *(["Down"] * entry), "Return")
    reader.wait(lambda: reader.text(status) == said, HANG_GUARD, lambda: f"the status box reads {reader.text(status)!r}")
    if in_status_box:
        focused_since(reader, start, lambda e: e.role == "text" and e.name == "Status Messages:",
                      "the menu did not give the focus back to the status box")
    else:
        reader.wait(lambda: any(said in text for _, text in told(reader, start)), HANG_GUARD,
                    lambda: f"the mode was not told: {told(reader, start)}")
    reader.pump(0.5)
    notified = [text for _, text in told(reader, start) if said in text]
    inserted = [e for e in reader.events[start:] if e.type == "object:text-changed:insert" and e.role == "text"]
    if len(notified) != (0 if in_status_box else 1) or inserted:
        raise Failure(f"the mode's message was told {notified} and inserted {[e[:6] for e in inserted]}")
    log(f"the mode's status with the focus {'in the status box, read there' if in_status_box else 'away, told'}: "
        f"{said!r}")


def two_players_to_a_win(session, reader, main, cells, status):
    """Two players by digits: one message per move, and after the win the status box says who
    won, not whose turn it is."""
    x = session.x
    mode_told_once(session, reader, main, status, 3, "Two players from the next New Game: Ball and Tube take turns",
                   True)
    start = len(reader.events)
    x.key(main, "ctrl+n")
    reader.wait(lambda: "showing" in reader.states(named(reader, reader.fresh(cells[1]).get_parent(), "push button",
                                                         "Ball")), HANG_GUARD, "the chooser never showed")
    x.key(main, "b")
    opener = reader.wait(lambda: next((t for _, t in told(reader, start) if "to move" in t), None), HANG_GUARD,
                         lambda: f"the two-player toss was not told: {told(reader, start)}").split()[0]
    for n in (1, 4, 2, 5, 3):
        start = len(reader.events)
        x.key(main, str(n))
        reader.wait(lambda: held(reader.description(cells[n])) != "empty", HANG_GUARD, f"cell {n} stayed empty")
        if n == 3:
            break
        reader.wait(lambda: told(reader, start), HANG_GUARD, f"the move in cell {n} was not told")
        reader.pump(0.3)
        if len(told(reader, start)) != 1 or not told(reader, start)[0][1].endswith(" to move"):
            raise Failure(f"the move in cell {n} was told as {told(reader, start)}")
    box = x.wait_window("We have a winner")
    x.key(box, "Return")
    x.wait(lambda: not x.find_windows("We have a winner"), HANG_GUARD, "the two-player win box stayed")
    reader.wait(lambda: (reader.text(status) or "").startswith(f"{opener} won in"), HANG_GUARD,
                lambda: f"after {opener}'s win the status box reads {reader.text(status)!r}")
    log(f"two players: after the win the status box reads {reader.text(status)!r}")
    # The focus is on the board, where the win's box gave it back.
    mode_told_once(session, reader, main, status, 0, "The computer plays from the next New Game", False)


def heard_whole_game(session, reader, app, cells, status, game):
    x = session.x
    start = len(reader.events)
    main = x.wait_window(MAIN_TITLE)
    startup = [said for said in told(reader) if said[0] == "How to play"]
    if startup != [("How to play", HOW_TO_PLAY)]:
        raise Failure(f"how to play was told {len(startup)} times: {startup}")

    # The status box reached by the keyboard from the board: read as it is, nothing selected.
    start = len(reader.events)
    x.key(main, "shift+Tab")
    reader.wait_event(lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1 and e.role == "text",
                      HANG_GUARD, "Shift+Tab did not bring the focus back to the status box", start)
    reader.pump(0.5)
    selected = [e[:4] for e in reader.events[start:] if e.type == "object:text-selection-changed"]
    if selected or "selected" in reader.states(status):
        raise Failure(f"the status box took a selection with the focus: {selected}, {reader.states(status)}")

    menus_by_keys(session, reader, main, game)
    # How to Play by F1: the focus in its text, which reads whole and in order.
    reader.events.clear()
    x.key(main, "F1")
    help_read(reader, app, *HELP["C.UTF-8"])
    help_window = x.wait_window("How to Play")
    x.key(help_window, "Escape")
    x.wait(lambda: not x.find_windows("How to Play"), HANG_GUARD, "Escape left How to Play open")
    # Back in the status box, which the closed window gave the focus back to.
    focused_since(reader, 0, lambda e: e.role == "text" and e.name == "Status Messages:",
                  "the focus did not come back to the status box")
    two_players_to_a_win(session, reader, main, cells, status)

    # Records with no record: nothing shows, the reader alone is told.
    start = len(reader.events)
    x.key(main, "ctrl+r")
    reader.wait(lambda: ("Best Record", "No best record yet") in told(reader, start), HANG_GUARD,
                lambda: f"Records with no record told {told(reader, start)}")
    if x.find_windows("Best Record"):
        raise Failure("Records with no record showed a window")

    # Records with a record: the dialog is a dialog that holds the whole record.
    with open(os.path.join(session.work, "record.dat"), "wb") as out:
        out.write(RECORD_LINE)
    x.key(main, "ctrl+r")
    dialog_window = x.wait_window("Best Record")
    dialog = reader.wait(lambda: next(iter(reader.find_all(app, lambda o: o.get_role_name() == "dialog"
                                                          and o.get_name() == "Best Record")), None),
                         HANG_GUARD, "no dialog in the tree after Records")
    if reader.name(dialog) != "Best Record" or reader.description(dialog) != RECORD_SAID:
        raise Failure(f"the dialog is {reader.name(dialog)!r} described {reader.description(dialog)!r}")
    log(f"Best Record: dialog described {reader.description(dialog)!r}")
    x.key(dialog_window, "Return")
    x.wait(lambda: not x.find_windows("Best Record"), HANG_GUARD, "the Best Record dialog stayed after Return")
    os.remove(os.path.join(session.work, "record.dat"))

    for attempt in range(1, 4):
        if play_to_a_line(session, reader, main, cells, status, attempt):
            return
    raise Failure("three games in a row ended without a line")


def play_to_a_line(session, reader, main, cells, status, attempt):
    """One game by keys, each move the first empty cell; true when it ended in a line."""
    x = session.x
    start = len(reader.events)
    x.key(main, "ctrl+n")
    reader.wait(lambda: "showing" in reader.states(named(reader, reader.fresh(cells[1]).get_parent(), "push button",
                                                         "Ball")), HANG_GUARD, "the chooser never showed")
    x.key(main, "b")
    # The toss is told once, and "Your turn" ends the last message, whoever opened.
    reader.wait(lambda: told(reader, start) and told(reader, start)[-1][1].endswith("Your turn"), HANG_GUARD,
                lambda: f"after the toss: {told(reader, start)}")
    tosses = [said for said in told(reader, start) if "coin toss" in said[1]]
    if len(tosses) != 1:
        raise Failure(f"the toss was told {len(tosses)} times: {tosses}")
    log(f"game {attempt}: after the toss {told(reader, start)[-2:]}")
    for _ in range(5):
        before = contents(reader, cells)
        target = next((n for n in range(1, 10) if before[n] == "empty"), None)
        if target is None:
            return False
        start = len(reader.events)
        x.key(main, str(target))
        reader.wait(lambda: held(reader.description(cells[target])) == "Ball", HANG_GUARD,
                    lambda: f"cell {target} reads {reader.description(cells[target])!r} after its digit")
        # The played cell takes the focus before the move is told.
        focused = focused_since(reader, start, lambda e: e.name == reader.name(cells[target]),
                                f"the digit {target} gave its cell no focus event")
        first_told = next((i for i, e in enumerate(reader.events[start:]) if e.role == "notification"), None)
        if first_told is not None and reader.events[start + first_told] is not None and \
                reader.events.index(focused, start) > start + first_told:
            raise Failure(f"after the digit {target} the move was told before the cell's focus")
        outcome = reader.wait(lambda: ("line" if line_said(told(reader, start)) else
                                       "draw" if any("Nobody won" in said for _, said in told(reader, start)) else
                                       "reply" if told(reader, start) and told(reader, start)[-1][1].endswith(
                                           "Your turn") else None), HANG_GUARD,
                              lambda: f"after the digit {target} heard {told(reader, start)}")
        if outcome == "line":
            line = line_said(told(reader, start))
            if not LINE.match(line):
                raise Failure(f"the line was told as {line!r}")
            box = x.wait_window("We have a winner")
            reader.wait(lambda: any(e.role == "alert" for e in reader.events[start:]), HANG_GUARD,
                        "the winner's box was never heard")
            events = reader.events[start:]
            said_at = next(i for i, e in enumerate(events) if e.role == "notification"
                           and line_said([(e.name, e.description)]))
            box_at = next(i for i, e in enumerate(events) if e.role == "alert")
            if said_at > box_at:
                raise Failure(f"the line was told after its box: {[e[:4] for e in events]}")
            log(f"game {attempt}: the line told before its box: {line!r}")
            x.key(box, "Return")
            x.wait(lambda: not x.find_windows("We have a winner"), HANG_GUARD, "the winner's box stayed")
            return True
        if outcome == "draw":
            log(f"game {attempt}: a draw")
            return False
        # The reply is the last thing heard: no focus report comes after it.
        reader.pump(0.5)
        heard = [e for e in reader.events[start:] if e.type in ("object:state-changed:showing",
                                                               "object:state-changed:focused") and e.detail1 == 1]
        if not heard or heard[-1].role != "notification" or not heard[-1].description.endswith(". Your turn"):
            raise Failure(f"after the digit {target} the last heard was {[h[:4] for h in heard[-3:]]}")
        # One message for the move and its reply.
        mine = told(reader, start)
        if len(mine) != 1 or mine[0][0] != "Your move" or not mine[0][1].startswith(
                f"Ball in {reader.name(cells[target])}. Computer's move: Tube in "):
            raise Failure(f"the move in cell {target} was told as {mine}")
        arrow_from(session, reader, main, cells, target)
    return False


def arrow_from(session, reader, main, cells, n):
    """The cursor stands on the cell a digit played: an arrow is heard from there, one to a
    neighbour as its focus, one against the edge as a cue."""
    x = session.x
    row, column = divmod(n - 1, 3)
    key, step = ("Left", -1) if column > 0 else ("Right", 1)
    start = len(reader.events)
    x.key(main, key)
    focused_since(reader, start, lambda e: e.name == reader.name(cells[n + step]),
                  f"{key} from cell {n} after its digit was not heard")
    edge = "Up" if row == 0 else "Down" if row == 2 else None
    if edge:
        start = len(reader.events)
        x.key(main, edge)
        reader.wait(lambda: (reader.name(cells[n + step]), "Edge") in told(reader, start), HANG_GUARD,
                    lambda: f"{edge} at the edge from cell {n + step} told {told(reader, start)}")
    # Back where the digit left it, for the next move's check.
    start = len(reader.events)
    x.key(main, "Right" if step < 0 else "Left")
    focused_since(reader, start, lambda e: e.name == reader.name(cells[n]), f"the arrow back to cell {n} was silent")


if __name__ == "__main__":
    # The languages of How to Play are chosen by LANG alone.
    sys.exit(run_reader_test(test, env={"LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}))
