# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every box the player meets, read off the real screen: the close confirmation, the
Information box, the win and loss boxes, the name prompt, "Congratulations" and each error box
of the best record. Each is screenshotted with its window manager's frame and read back with
OCR (tesseract); its whole title and its whole text must be there. On the way: the main
window's first map is already centred, no tip shows over the main window while a modal box
blocks it, and Return closes Best Record.

Run by test_boxes.py, at 96 DPI and, as e2e_test_boxes_scaled, with QT_SCALE_FACTOR=2.
"""

import difflib
import os
import re
import shutil

from desktop import Failure, Image, Skip, log
from desktop.board import BoardReader
from desktop.layout import Places
from desktop.ocr import Ocr
from desktop.titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE, RECORD_FILE, WINNER
from desktop.titles import NAME_PROMPT as PROMPT
from desktop.x import HANG_GUARD
# The game's own texts for the Information box: the maker's notice and the designer's credit.
MAKER = "\u00a9 1997 Velmora Games"
CREDIT = "Designed and written by the Zorvane team."
BOX_TITLES = (WINNER, GIVE_UP, PROMPT, CONGRATULATIONS, RECORD_FILE, MAKER)

LINES = ((1, 2, 3), (4, 5, 6), (7, 8, 9), (1, 4, 7), (2, 5, 8), (3, 6, 9), (1, 5, 9), (3, 5, 7))
EMPTY, MINE, THEIRS = ".", "X", "O"


# --- reading a box ------------------------------------------------------------------------

def normalise(text):
    # A bar standing alone is the word I; inside a word, an l.
    text = re.sub(r"(?<!\S)\|(?!\S)", "I", text)
    text = text.replace("\u201c", '"').replace("\u201d", '"').replace("\u2019", "'").replace("|", "l")
    text = text.replace("\u201e", '"').replace("\u00ab", '"').replace("\u00bb", '"')
    return re.sub(r"\s+", " ", text).strip().lower()


def best_match(haystack, needle):
    """How well the best stretch of `haystack` as long as `needle` matches it, 0 to 1."""
    if not needle:
        return 1.0
    best = 0.0
    width = len(needle)
    for start in range(0, max(1, len(haystack) - width + 1)):
        for stretch in (width - 2, width, width + 2):
            piece = haystack[start:start + max(1, stretch)]
            best = max(best, difflib.SequenceMatcher(None, piece, needle).ratio())
    return best


def title_bar_way(height):
    """The title bar draws white letters on a colour: keep the letters alone, dark on white,
    enlarged, so that 8-point bold reads well. The window manager draws it unscaled."""
    return ["-crop", f"x{height}+0+0", "+repage", "-colorspace", "Gray", "-threshold", "92%", "-negate", "-resize",
            "400%"]


def client_way(top, scale):
    """The box's own text, enlarged to what 8-point text at three times 96 DPI would be."""
    return ["-crop", f"+0+{top}", "+repage", "-resize", f"{int(300 / scale)}%", "-colorspace", "Gray"]


def fail(message):
    raise Failure(message)


def crop(image, left, top, width, height):
    rows = [image.data[((top + j) * image.width + left) * 3:((top + j) * image.width + left + width) * 3]
            for j in range(height)]
    return Image(width, height, b"".join(rows))


def steady_look(x, what, region=None, changed_from=None, timeout=HANG_GUARD):
    """The screen once two looks in a row agree on `region` (left, top, width, height; the
    whole screen without), with something drawn in it and, given `changed_from` (a look at the
    region), other than that: a window paints itself a while after it is mapped or told to."""
    last = {"seen": None}

    def steady():
        screen = x.screenshot()
        now = crop(screen, *region) if region else screen
        same = last["seen"] is not None and now.data == last["seen"].data
        last["seen"] = now
        drawn = now.data != now.data[:3] * (now.width * now.height)
        return (screen, now) if same and drawn and (changed_from is None or now.data != changed_from.data) else None
    return x.wait(steady, timeout, lambda: f"{what} never shows steady on the screen")


class Reader:
    def __init__(self, session, scale, language="eng", ocr=None):
        self.session = session
        self.x = session.x
        self.scale = scale
        self.language = language
        self.ocr = ocr or Ocr()
        self.seen = []

    def outer(self, wid):
        """The box with its frame, once the window manager has framed and placed it: the same
        place on two looks in a row."""
        last = {"seen": None}

        def placed():
            now = self.x.outer_geometry(wid) if self.x.is_mapped(wid) else None
            steady = now is not None and now == last["seen"]
            last["seen"] = now
            return now if steady else None
        return self.x.wait(placed, HANG_GUARD, lambda: f"the window manager gives box {wid} no steady frame: {last['seen']}")

    def read_box(self, wid, title, texts, name, exact=(), title_by_name=False):
        """Screenshots the box with its title bar as OUTDIR/NAME.png (the Picture returned)
        and checks, once the readings are settled, that the OCR reads the whole title and
        every whole text in it, and each of `exact` letter for letter (a reason the system
        gives, which a near miss must not pass for). With `title_by_name` the title is checked
        as the window manager is given it, letter for letter, instead of read from its title
        bar."""
        left, top, width, height = self.outer(wid)
        screen_w, screen_h = self.x.screen_size()
        if left < 0 or top < 0 or left + width > screen_w or top + height > screen_h:
            raise Failure(f"box '{title}' at {width}x{height}+{left}+{top} does not fit the screen")
        _, image = steady_look(self.x, f"box '{title}'", (left, top, width, height))
        path = self.session.output_path(f"{name}.png")
        picture = self.ocr.picture(image.save_png(path))
        _, _, bar, _ = self.x.frame_extents(wid)
        if title_by_name and self.x.window_name(wid) != title:
            raise Failure(f"box {wid} is called {self.x.window_name(wid)!r}, not {title!r}")
        ways = (title_bar_way(bar), client_way(bar, self.scale))
        for way in ways:
            self.ocr.want(picture, way, self.language)

        def fail(message):
            # The file shows the box that failed, not a later one of the same name.
            with open(path, "wb") as out:
                out.write(picture.blob)
            raise Failure(message)

        def check():
            title_read, text_read = (self.ocr.text(picture, way, self.language) for way in ways)
            titles = () if title_by_name else ((title, title_read),)
            for wanted, read in (*titles, *((text, text_read) for text in texts)):
                # Most of it, read with the OCR's usual slips, and its very end exactly: a cut
                # text loses its end, and one missing letter must not pass for a slip.
                score = best_match(normalise(read), normalise(wanted))
                last = normalise(wanted).split()[-1]
                if score < 0.85 or last not in normalise(read).split():
                    fail(f"box '{title}' ({width}x{height}, {path}) does not show the whole of "
                                  f"{wanted!r}: the OCR reads {read.strip()!r} (best match {score:.2f}, "
                                  f"last word {last!r} {'found' if last in normalise(read).split() else 'missing'})")
            for wanted in exact:
                if normalise(wanted) not in normalise(text_read):
                    fail(f"box '{title}' ({path}) does not read {wanted!r}: the OCR reads "
                                  f"{text_read.strip()!r}")
            log(f"read the whole box '{title}' ({width}x{height} with its frame, {name}): title "
                f"{' '.join(title_read.split())!r}, text {' '.join(text_read.split())!r}")
        # Read with the others once the run is over (settle()).
        self.ocr.check(check)
        self.seen.append(title)
        return picture

    def settle(self):
        self.ocr.settle()


# --- the first map ------------------------------------------------------------------------

class MapWatch:
    """Watches the root window's children (the window manager's frames) from before the game
    starts, with xev, so that where a frame was first mapped and any later move are known."""

    def __init__(self, session, name):
        self.session = session
        self.log = session.fresh_log(f"{name}-xev.log")
        marker = f"ZV_WATCH_{os.getpid()}"
        session.spawn(["xev", "-root", "-event", "substructure", "-event", "property"], os.path.basename(self.log))

        def ready():
            session.x.run(["xprop", "-root", "-f", marker, "8s", "-set", marker, "1"], check=False)
            return marker in self.read()

        session.x.wait(ready, HANG_GUARD, "xev does not report the root window's events")

    def read(self):
        return self.session.read_log(self.log)

    def events(self):
        """(kind, fields) for each event, fields as a dict of what xev prints."""
        found = []
        for block in self.read().split("\n\n"):
            head = re.match(r"\s*(\w+) event", block)
            if not head:
                continue
            fields = {}
            # The head names the window that reports (the root); the body the one it is about.
            body = block.split("\n", 1)[1] if "\n" in block else ""
            for key in ("window", "parent"):
                value = re.search(rf"\b{key} (0x[0-9a-f]+)", body)
                if value:
                    fields[key] = int(value.group(1), 16)
            place = re.search(r"\((-?\d+),(-?\d+)\), width (\d+), height (\d+)", block)
            if place:
                fields["place"] = tuple(int(v) for v in place.groups())
            found.append((head.group(1), fields))
        return found

    def first_map(self, client):
        """The frame's place and size when it was first mapped, and every later place."""
        events = self.events()
        frame = next((f["parent"] for kind, f in events if kind == "ReparentNotify" and f.get("window") == client),
                     None)
        if frame is None:
            raise Failure(f"the window manager never framed window {client:#x}")
        place, mapped, later = None, None, []
        for kind, fields in events:
            if fields.get("window") != frame:
                continue
            if kind in ("CreateNotify", "ConfigureNotify") and "place" in fields:
                if mapped is None:
                    place = fields["place"]
                elif fields["place"] != mapped:
                    later.append(fields["place"])
            elif kind == "MapNotify" and mapped is None:
                mapped = place
        if mapped is None:
            raise Failure(f"the frame {frame:#x} of window {client:#x} was never mapped")
        return mapped, later


def check_first_map(session, watch, main):
    """The main window's frame is centred when first mapped and never moves afterwards."""
    x = session.x
    x.wait_centred(main, 1)
    # A window that moves once it is seen would do so right after its first expose.
    x.holds(lambda: True, 1.0)
    (fx, fy, fw, fh), later = watch.first_map(int(main))
    screen_w, screen_h = x.screen_size()
    dx, dy = 2 * fx - (screen_w - fw), 2 * fy - (screen_h - fh)
    if abs(dx) > 2 or abs(dy) > 2:
        raise Failure(f"the main window was first mapped at {fw}x{fh}+{fx}+{fy}, not centred on "
                      f"{screen_w}x{screen_h}")
    if later:
        raise Failure(f"the main window was first mapped centred at +{fx}+{fy}, then moved to {later}")
    log(f"first map already centred: frame {fw}x{fh}+{fx}+{fy}, no move afterwards")


# --- playing ------------------------------------------------------------------------------

def has_line(board, mark):
    return any(all(board[c - 1] == mark for c in line) for line in LINES)


def completing(board, mark):
    """The empty cells that would give `mark` a line."""
    cells = []
    for n in range(1, 10):
        if board[n - 1] == EMPTY and has_line(board[:n - 1] + mark + board[n:], mark):
            cells.append(n)
    return cells


def chance(board, target, memo):
    """With the player to move: the chance that `target` wins if the player picks the best move
    for it, against the computer's rules (complete its own line, else block one of the
    player's, else any empty cell at random)."""
    key = (board, target)
    if key in memo:
        return memo[key]
    empties = [n for n in range(1, 10) if board[n - 1] == EMPTY]
    best = 0.0
    for n in empties:
        after = board[:n - 1] + MINE + board[n:]
        if has_line(after, MINE):
            value = 1.0 if target == MINE else 0.0
        else:
            value = reply_chance(after, target, memo)
        best = max(best, value)
    memo[key] = best
    return best


def reply_chance(board, target, memo):
    empties = [n for n in range(1, 10) if board[n - 1] == EMPTY]
    if not empties:
        return 0.0
    if completing(board, THEIRS):
        return 1.0 if target == THEIRS else 0.0
    choices = completing(board, MINE) or empties
    return sum(chance(board[:n - 1] + THEIRS + board[n:], target, memo) for n in choices) / len(choices)


def best_move(board, target, memo):
    """The move with the best chance for `target` (the player's win or the player's loss)."""
    def value(n):
        after = board[:n - 1] + MINE + board[n:]
        if has_line(after, MINE):
            return 1.0 if target == MINE else -1.0
        return reply_chance(after, target, memo)
    empties = [n for n in range(1, 10) if board[n - 1] == EMPTY]
    return max(empties, key=value)


class Player:
    """Plays the Ball in the real window with the pointer, reading the board from the screen."""

    def __init__(self, session, reader, main, name):
        self.session = session
        self.x = session.x
        self.reader = reader
        self.main = main
        self.name = name
        self.places = Places(self.x.geometry(main))
        if not self.places.plausible():
            raise Failure(f"main window {self.places.geometry}: no room for a menu bar above the board")
        self.memo = {}
        self.empty = None
        self.games = 0

    def samples(self, image, centre):
        cx, cy = centre
        s = self.places.scale
        return [image.pixel(int(cx + dx * s), int(cy + dy * s)) for dx in (-16, -8, 0, 8, 16) for dy in (-14, -7, 0, 7, 14)]

    @staticmethod
    def distance(a, b):
        return sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))

    def taken(self):
        """The cells that show a piece now."""
        image = self.x.screenshot()
        return {n for n in range(1, 10)
                if self.distance(self.samples(image, self.places.cell_centre(n)), self.empty[n]) > 600}

    def score_look(self):
        """A look at the player's score label, which the referee writes only after the last box
        of a game and the record's check that follows a win."""
        return BoardReader(self.places, fail).score_look(self.x.screenshot(), "lblUser")

    def name_prompt(self, title, scored_before, asked):
        """After the win box was closed: the name prompt titled `title`, or None once the game
        has gone on without asking (the score label shows the win). `asked` says whether this
        win must ask, as the first one does; a busy machine only makes either take longer."""
        def decided():
            prompt = self.x.find_window(title)
            if prompt:
                return prompt
            return "scored" if self.score_look() != scored_before else None
        found = self.wait_for(decided, f"after the win box neither '{title}' came nor did the score change")
        if found == "scored":
            if asked:
                raise Failure(f"the win went on without asking for a name ('{title}')")
            return None
        return found

    def box(self):
        for title in BOX_TITLES:
            wid = self.x.find_window(title)
            if wid:
                return title, wid
        return None

    def wait_for(self, condition, what, timeout=HANG_GUARD):
        return self.x.wait(condition, timeout, what, interval=0.05)

    def new_game(self):
        # Between games the chooser is hidden: its place shows the bare board frame.
        ball = self.places.centre("Image1")
        background = self.samples(self.x.screenshot(), ball)
        self.x.key(self.main, "ctrl+n")

        def chooser_shown():
            image = self.x.screenshot()
            return self.distance(self.samples(image, ball), background) > 600 and image
        image = self.wait_for(chooser_shown, "New Game shows no piece chooser")
        self.games += 1
        self.empty = {n: self.samples(image, self.places.cell_centre(n)) for n in range(1, 10)}
        self.x.click(*ball)
        # The chooser goes once the piece is taken; the coin toss may have given the computer
        # the first move, placed in the same handler.
        self.wait_for(lambda: self.distance(self.samples(self.x.screenshot(), ball), background) < 600,
                      "the piece chooser stays after the Ball was picked")
        self.x.move_pointer(*self.places.resting_place())
        mine = set()
        return mine, self.taken()

    def play(self, target, on_box):
        """Plays one game for `target` (MINE: to win, THEIRS: to lose); every box that comes
        is handed to on_box(title, wid, board, won). Returns when the game is over."""
        mine, taken = self.new_game()
        while True:
            theirs = taken - mine
            board = "".join(MINE if n in mine else THEIRS if n in theirs else EMPTY for n in range(1, 10))
            if has_line(board, THEIRS):
                found = self.wait_for(self.box, f"the computer's line {board} brought no box")
                on_box(*found, board, False)
                return "lost"
            if EMPTY not in board:
                if self.x.holds(lambda: not self.box(), 0.6):
                    return "drawn"
                found = self.box()
                on_box(*found, board, has_line(board, MINE))
                return "over"
            move = best_move(board, target, self.memo)
            after = board[:move - 1] + MINE + board[move:]
            self.x.click(*self.places.cell_centre(move))
            self.x.move_pointer(*self.places.resting_place())
            mine.add(move)
            if has_line(after, MINE):
                found = self.wait_for(self.box, f"the winning line {after} brought no box")
                on_box(*found, after, True)
                return "won"
            full = EMPTY not in after
            expected = len(taken) + 1 + (0 if full else 1)

            def settled():
                now = self.taken()
                return now if len(now) >= expected and mine <= now else None
            taken = self.wait_for(settled, f"no reply to the move on cell {move} ({after})")


# --- the whole run ------------------------------------------------------------------------

def start(session, binary, scale, name):
    env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
    folder = session.fresh_folder()
    watch = MapWatch(session, name)
    game = session.start_game(binary, name, env=env, cwd=folder)
    main = session.x.wait_window(MAIN_TITLE)
    return game, main, folder, watch


def answer(session, wid, key="Return"):
    session.x.answer(wid, key)


def run(session, binary, scale):
    if not shutil.which("tesseract"):
        raise Skip("not installed: tesseract, which reads the boxes (make deps-test installs it)")
    x = session.x
    reader = Reader(session, scale)
    tag = f"{scale}x"

    # One game in a fresh folder: the boxes of the window, the records, and the errors that
    # a file in the way gives.
    game, main, folder, watch = start(session, binary, scale, f"game-{tag}")
    check_first_map(session, watch, main)

    x.key(main, "ctrl+x")
    box = x.wait_window(GIVE_UP)
    reader.read_box(box, GIVE_UP, ["Do you want to quit?"], f"{tag}-close-confirmation")
    answer(session, box, "Escape")
    if not game.running() or not x.is_mapped(main):
        raise Failure("No closed the game")

    x.key(main, "ctrl+i")
    box = x.wait_window(MAKER)
    reader.read_box(box, MAKER, [CREDIT], f"{tag}-information")
    # The box blocks the main window: its New Game button shows no tip meanwhile.
    places = Places(x.geometry(main))
    x.move_pointer(*places.centre("SSCommand1"))
    if not x.holds(lambda: not x.unmanaged_windows(game.pid), 2.5):
        raise Failure("a hover tip shows over New Game while the Information box blocks the window")
    log("no tip over New Game while the Information box is open")
    x.move_pointer(*places.resting_place())
    answer(session, box)

    # A record file the game cannot read: reading it gives an I/O error, also for root.
    record = os.path.join(folder, "record.dat")
    os.symlink("/proc/self/mem", record)
    x.key(main, "ctrl+r")
    box = x.wait_window(RECORD_FILE)
    reader.read_box(box, RECORD_FILE, [f'Cannot read the best record file "{record}": Input/output error'],
                    f"{tag}-record-read-error", exact=["Input/output error"])
    answer(session, box)
    os.remove(record)

    player = Player(session, reader, main, tag)
    state = {"win box": False, "loss box": False, "record": False, "create error": False,
             "write error wanted": False, "write error": False}

    def on_box(title, wid, board, won):
        if title != WINNER:
            raise Failure(f"the game over {board} opened '{title}' instead of '{WINNER}'")
        if won:
            if not state["win box"]:
                reader.read_box(wid, WINNER, ["You won in", "seconds"], f"{tag}-win")
                state["win box"] = True
            scored_before = player.score_look()
            answer(session, wid)
            after_win(scored_before)
        else:
            if not state["loss box"]:
                reader.read_box(wid, WINNER, ["You lost"], f"{tag}-loss")
                state["loss box"] = True
            answer(session, wid)

    def after_win(scored_before):
        if os.path.isdir(record):
            box = x.wait_window(RECORD_FILE)
            reader.read_box(box, RECORD_FILE, [f'Cannot create the best record file "{record}": '
                                               'Is a directory'], f"{tag}-record-create-error",
                            exact=["Is a directory"])
            answer(session, box)
            state["create error"] = True
            return
        # Once a record stands, only a faster win asks.
        prompt = player.name_prompt(PROMPT, scored_before, asked=not state["record"])
        if prompt is None:
            return
        if state["write error wanted"]:
            # The empty record file stands while the name is asked; a folder takes its place
            # before the answer, so the record line cannot be written.
            os.remove(record)
            os.mkdir(record)
            x.type_text(prompt, "Bo")
            answer(session, prompt)
            box = x.wait_window(RECORD_FILE)
            reader.read_box(box, RECORD_FILE, [f'Cannot write the best record file "{record}": '
                                               'Is a directory'], f"{tag}-record-write-error",
                            exact=["Is a directory"])
            answer(session, box)
            state["write error"] = True
            return
        reader.read_box(prompt, PROMPT, ["May I have your autograph?"], f"{tag}-name-prompt")
        x.type_text(prompt, "Ann")
        answer(session, prompt)
        box = x.wait_window(CONGRATULATIONS)
        reader.read_box(box, CONGRATULATIONS, ["New record established"], f"{tag}-congratulations")
        answer(session, box)
        dialog = x.wait_window(BEST_RECORD)
        # Return closes it, as any one-button dialog.
        answer(session, dialog, "Return")
        state["record"] = True

    def play_until(done, target, what, games=25):
        for _ in range(games):
            if done():
                return
            outcome = player.play(target, on_box)
            log(f"game {player.games}: {outcome}")
        if not done():
            raise Failure(f"{what} not seen in {games} games")

    play_until(lambda: state["record"], MINE, "a won game with a record")
    play_until(lambda: state["loss box"], THEIRS, "a lost game")
    os.remove(record)
    os.mkdir(record)
    play_until(lambda: state["create error"], MINE, "a won game with a folder in the record's place")
    os.rmdir(record)
    state["record"] = False
    state["write error wanted"] = True
    play_until(lambda: state["write error"], MINE, "a won game whose record cannot be written")
    os.rmdir(record)

    x.key(main, "ctrl+x")
    answer(session, x.wait_window(GIVE_UP), "y")
    if game.wait_exit() != 0:
        raise Failure("Yes did not end the game cleanly")
    game.expect_silent()
    reader.settle()
    log(f"at {tag} every box reads whole: {', '.join(dict.fromkeys(reader.seen))}")
