#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in the player's language, read off the real screen with OCR: under German and
French every box, the Options menu and the main window's captions are in that language (Qt's
own buttons and shortcut names too, the system's reason in an error box, and the record's date
and time in the language's forms); under C and en_US they are today's English, word for word.
The record the game writes has the same form in every language.

The locales are made with localedef into a folder of their own (LOCPATH), once per build folder
(ZV_TEST_LOCPATH), as a fresh machine has none but C; without localedef and Debian's locale
sources the test is skipped.
Usage: test_languages.py BINARY OUTDIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import Failure, log, run_test
from desktop import layout
from desktop.layout import Places
from desktop.image import Image, parse_ppm
from desktop.ocr import Ocr
import boxes
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD

SKIP = 77
MAKER = "\u00a9 1997 Velmora Games"

ENGLISH = {
    "menu": ["Options", "Play", "Help"],
    "entries": ["New Game Ctrl+N", "Records Ctrl+R", "Information Ctrl+I", "Exit Ctrl+X"],
    "captions": {"SSPanel5": "Status Messages:", "SSCommand1": "New Game", "SSCommand2": "Quit",
                 "SSPanel3": "Games Won", "SSPanel1": "My Pieces"},
    "pick": "Pick the PIECE you want to use in this game",
    "toss": ["You won the coin toss. Ok start the game. Click in the spot you wish.",
             "The CPU won the coin toss. I will start this time."],
    "give up": ("Give up", ["Do you want to quit?"], ["Yes", "No"]),
    "yes key": "y",
    "ball key": "b",
    "credit": "Designed and written by the Zorvane team.",
    "record file": "Best Record file",
    "read error": "Cannot read the best record file",
    "read error end": "Input/output error",
    "create error": "Cannot create the best record file",
    "is a directory": "Is a directory",
    "date": "{month:02}-{day:02}-{year}",
    "decimal": ".",
    "winner": "We have a winner",
    "won": ["You won in", "seconds"],
    "lost": ["You lost"],
    "prompt": ("World Record Holder", ["May I have your autograph?"], ["OK", "Cancel"]),
    "congratulations": ("Congratulations", ["New record established"], []),
    "destroyed": "Wow you have destroyed the World Record",
    "best record": ("Best Record", ["Best Record", "CHAMPION:", "Time elapsed:", "Date:", "seconds", "Ok"]),
    "two players": ("alt+p", "t", "Two players from the next New Game: Ball and Tube take turns"),
    "two toss": {"Ball": "Ball won the coin toss. Ball to move.", "Tube": "Tube won the coin toss. Tube to move."},
    "two to move": {"Ball": "Ball to move", "Tube": "Tube to move"},
    "two won": {"Ball": ["Ball won in", "seconds"], "Tube": ["Tube won in", "seconds"]},
}

GERMAN = {
    "menu": ["Optionen", "Spielen", "Hilfe"],
    "entries": ["Neues Spiel Strg+N", "Rekord Strg+R", "Information Strg+I", "Beenden Strg+X"],
    "captions": {"SSPanel5": "Meldungen:", "SSCommand1": "Neues Spiel", "SSCommand2": "Beenden",
                 "SSPanel3": "Siege", "SSPanel1": "Meine Figuren"},
    "pick": "Wähle die FIGUR, mit der du in diesem Spiel spielen willst",
    "toss": ["Du hast den Münzwurf gewonnen. Ok, fang an. Klick auf ein Feld.",
             "Die CPU hat den Münzwurf gewonnen. Diesmal fange ich an."],
    "give up": ("Aufgeben", ["Willst du aufhören?"], ["Ja", "Nein"]),
    "yes key": "j",
    "ball key": "k",
    "credit": "Entworfen und geschrieben vom Zorvane-Team.",
    "record file": "Rekorddatei",
    "read error": "Die Rekorddatei",
    "read error end": "kann nicht gelesen werden: Eingabe-/Ausgabefehler",
    "create error": "kann nicht angelegt werden: Ist ein Verzeichnis",
    "is a directory": "Ist ein Verzeichnis",
    "date": "{day:02}.{month:02}.{year}",
    "decimal": ",",
    "winner": "Wir haben einen Sieger",
    "won": ["Du hast in", "Sekunden gewonnen"],
    "lost": ["Du hast verloren"],
    "prompt": ("Weltrekordhalter", ["Darf ich um dein Autogramm bitten?"], ["OK", "Abbrechen"]),
    "congratulations": ("Herzlichen Glückwunsch", ["Neuer Rekord aufgestellt"], []),
    "destroyed": "Wow, du hast den Weltrekord pulverisiert",
    "best record": ("Rekord", ["Rekord", "CHAMPION:", "Spielzeit:", "Datum:", "Sekunden", "Ok"]),
    "two players": ("alt+s", "z", "Ab dem nächsten neuen Spiel zwei Spieler: Kugel und Ring im Wechsel"),
    "two toss": {"Ball": "Die Kugel hat den Münzwurf gewonnen und ist am Zug.",
                 "Tube": "Der Ring hat den Münzwurf gewonnen und ist am Zug."},
    "two to move": {"Ball": "Die Kugel ist am Zug", "Tube": "Der Ring ist am Zug"},
    "two won": {"Ball": ["Die Kugel hat in", "Sekunden gewonnen"], "Tube": ["Der Ring hat in", "Sekunden gewonnen"]},
}

# The no-break spaces before French colons and question marks read as blanks.
FRENCH = {
    "menu": ["Options", "Adversaire", "Aide"],
    "entries": ["Nouvelle partie Ctrl+N", "Records Ctrl+R", "Informations Ctrl+I", "Quitter Ctrl+X"],
    "captions": {"SSPanel5": "Messages d'état :", "SSCommand1": "Jouer", "SSCommand2": "Quitter",
                 "SSPanel3": "Victoires", "SSPanel1": "Mes pièces"},
    "pick": "Choisis la PIÈCE que tu veux utiliser dans cette partie",
    "toss": ["Tu as gagné à pile ou face. OK, commence la partie. Clique où tu veux.",
             "Le CPU a gagné à pile ou face. Cette fois c'est moi qui commence."],
    "give up": ("Abandonner", ["Tu veux quitter ?"], ["Oui", "Non"]),
    "yes key": "o",
    "ball key": "b",
    "credit": "Conçu et écrit par l'équipe Zorvane.",
    "record file": "Fichier du record",
    "read error": "Impossible de lire le fichier du record",
    "read error end": "Erreur d'entrée/sortie",
    "create error": "Impossible de créer le fichier du record",
    "is a directory": "Est un dossier",
    "date": "{day:02}/{month:02}/{year}",
    "decimal": ",",
    "winner": "Nous avons un gagnant",
    # French writes a time below 2 seconds in the singular: "1,75 seconde".
    "won": ["Tu as gagné en", "seconde"],
    "lost": ["Tu as perdu"],
    "prompt": ("Détenteur du record du monde", ["Puis-je avoir ton autographe ?"], ["OK", "Annuler"]),
    "congratulations": ("Félicitations", ["Nouveau record établi"], []),
    "destroyed": "Waouh, tu as pulvérisé le record du monde",
    "best record": ("Meilleur record", ["Meilleur record", "CHAMPION :", "Temps écoulé :", "Date :", "seconde",
                                        "Ok"]),
    "two players": ("alt+v", "d", "À deux dès la prochaine partie : la Boule et l'Anneau à tour de rôle"),
    "two toss": {"Ball": "La Boule a gagné à pile ou face. À la Boule de jouer.",
                 "Tube": "L'Anneau a gagné à pile ou face. À l'Anneau de jouer."},
    "two to move": {"Ball": "À la Boule de jouer", "Tube": "À l'Anneau de jouer"},
    "two won": {"Ball": ["La Boule a gagné en", "seconde"], "Tube": ["L'Anneau a gagné en", "seconde"]},
}

# (LANG, the locale localedef makes, tesseract's language, texts, whether every text must read
# letter for letter).
RUNS = [
    ("de_DE.UTF-8", "de_DE", "deu", GERMAN),
    ("fr_FR.UTF-8", "fr_FR", "fra", FRENCH),
    ("C", None, "eng", ENGLISH),
    ("en_US.UTF-8", "en_US", "eng", ENGLISH),
]

RECORD_LINE = re.compile(rb'^\d+(\.\d+)?,"(\d\d)-(\d\d)-(\d{4})","Ann"\r\n$')


def make_locales(folder):
    """The locales of the runs: those the build made once (ZV_TEST_LOCPATH), else made here with
    localedef; None when this machine cannot."""
    made = os.environ.get("ZV_TEST_LOCPATH")
    if made:
        whole = all(os.path.isdir(os.path.join(made, f"{name}.UTF-8")) for _, name, _, _ in RUNS if name)
        return made if whole else None
    if not shutil.which("localedef") or not os.path.isdir("/usr/share/i18n/locales"):
        return None
    for _, name, _, _ in RUNS:
        if name is None:
            continue
        target = os.path.join(folder, f"{name}.UTF-8")
        subprocess.run(["localedef", "-c", "-i", name, "-f", "UTF-8", target], capture_output=True, timeout=120)
        if not os.path.isdir(target):
            return None
    return folder


def tesseract_languages():
    listed = subprocess.run(["tesseract", "--list-langs"], capture_output=True, text=True, timeout=30)
    return listed.stdout.split()


def save_region(session, ocr, image, x0, y0, width, height, name):
    path = session.output_path(f"{name}.png")
    return ocr.picture(boxes.crop(image, x0, y0, width, height).save_png(path))


def read_region(session, ocr, image, rect, name, language, edge=3, at_once=False):
    """One line of text in `rect` (screen x0, y0, x1, y1) of a screenshot, inside the control's
    3D edge of `edge` pixels (a negative edge takes some room around a plain label), enlarged
    for OCR; read when the readings settle, or `at_once`."""
    x0, y0, x1, y1 = (int(round(v)) for v in rect)
    inset = min(edge, 2)
    picture = save_region(session, ocr, image, x0 + edge, y0 + inset, x1 - x0 - 2 * edge, y1 - y0 - 2 * inset, name)
    return Readings(ocr, picture, language, at_once)


class Readings:
    """A line of small type read a few ways (enlarged, thresholded at two levels), since one
    reading can slip on a letter such as B or I: it reads as the text when one of them does.
    The next way is read only when the ones before miss."""

    WAYS = (["-resize", "400%", "-colorspace", "Gray"],
            ["-resize", "400%", "-colorspace", "Gray", "-threshold", "55%"],
            ["-resize", "300%", "-colorspace", "Gray", "-threshold", "70%"])

    def __init__(self, ocr, picture, language, at_once=False):
        self.ocr = ocr
        self.picture = picture
        self.path = picture.path
        self.language = language
        self.read = ocr.now if at_once else ocr.text
        self.reads = []
        ocr.want(picture, self.WAYS[0], language, "7")

    def __iter__(self):
        for number, way in enumerate(self.WAYS):
            if number == len(self.reads):
                self.reads.append(self.read(self.picture, way, self.language, "7").strip())
            yield self.reads[number]


def expect_read(what, readings, wanted, clean=lambda text: text):
    """Checks, once the readings settle, that one of them reads `wanted`."""
    def check():
        for read in readings:
            if boxes.normalise(clean(read)) == boxes.normalise(wanted):
                log(f"{what}: {read!r}")
                return
        raise Failure(f"{what} reads {readings.reads!r}, not {wanted!r} ({readings.path})")
    readings.ocr.check(check)


def read_window(session, ocr, game, main, texts, language, tag):
    """The menu bar, the Options menu and the main window's captions, from the screen."""
    x = session.x
    places = Places(x.geometry(main))
    gx, gy, gw, gh = x.geometry(main)
    image, _ = boxes.steady_look(x, f"{tag}: the main window", (gx, gy, gw, gh))
    menu_bar = (gx, gy, gx + gw // 3, gy + places.menu_bar)
    expect_read(f"{tag} menu bar", read_region(session, ocr, image, menu_bar, f"{tag}-menubar", language),
                " ".join(texts["menu"]))
    for control, wanted in texts["captions"].items():
        if control == "SSPanel1":
            continue
        expect_read(f"{tag} {control}", read_region(session, ocr, image, places.rect(control), f"{tag}-{control}",
                                                    language), wanted)

    # The menu opens from its title; its popup is a window of the game's own.
    x.click(gx + 20, gy + places.menu_bar // 2)
    popup = x.wait(lambda: x.unmanaged_windows(game.pid), 10, "the Options menu does not open")[0]
    _, px, py, pw, ph = popup
    image, _ = boxes.steady_look(x, f"{tag}: the Options menu", (px, py, pw, ph))
    picture = save_region(session, ocr, image, px, py, pw, ph, f"{tag}-menu")
    wanted = [boxes.normalise(entry) for entry in texts["entries"]]
    # Read a few ways, as a slip in the small type of one reading spoils a whole line.
    ways = [["-resize", "400%", *options] for options in (["-colorspace", "Gray"],
                                                          ["-colorspace", "Gray", "-threshold", "55%"],
                                                          ["-colorspace", "Gray", "-threshold", "70%"])]
    ocr.want(picture, ways[0], language, "6")
    readings = []

    def menu_reads():
        for way in ways[len(readings):]:
            read = ocr.text(picture, way, language, "6")
            # The OCR takes the I of Ctrl+I for a 1 or an l, and the l of Ctrl for an i.
            lines = [re.sub(r"\+[1l]$", "+i", re.sub(r"\bctri\+", "ctrl+", re.sub(r"\s+", " ", line)))
                     for line in (boxes.normalise(line) for line in read.splitlines()) if line]
            readings.append(lines)
            if lines == wanted:
                log(f"{tag} Options menu: {lines!r}")
                return
        raise Failure(f"{tag} Options menu reads {readings!r}, not {wanted!r} ({picture.path})")
    ocr.check(menu_reads)
    x.key(main, "Escape")
    x.wait(lambda: not x.unmanaged_windows(game.pid), 10, "the Options menu stays open")

    # New Game: the chooser's caption and the status text.
    x.key(main, "ctrl+n")
    places = Places(x.geometry(main))

    def chooser():
        image, _ = boxes.steady_look(x, f"{tag}: the main window", (gx, gy, gw, gh))
        readings = read_region(session, ocr, image, places.rect("SSPanel1"), f"{tag}-SSPanel1", language,
                               at_once=True)
        wanted = boxes.normalise(texts["captions"]["SSPanel1"])
        return image if any(boxes.normalise(read) == wanted for read in readings) else None
    image = x.wait(chooser, HANG_GUARD, f"{tag}: the piece chooser's caption never reads "
                                f"{texts['captions']['SSPanel1']!r}")
    log(f"{tag} SSPanel1: {texts['captions']['SSPanel1']!r}")
    pick_status = read_status(session, ocr, image, places.rect("txtMessage"), f"{tag}-status", language)

    def pick():
        read = pick_status()
        if boxes.normalise(texts["pick"]) not in boxes.normalise(read):
            raise Failure(f"{tag} status box reads {read!r}, not {texts['pick']!r}")
        log(f"{tag} status: {' '.join(read.split())!r}")
    ocr.check(pick)
    # The Ball taken by its key in the language (the first letter of its name there), the coin
    # toss is told and the pictures go: the games played next start from a hidden chooser.
    x.key(main, texts["ball key"])

    def tossed():
        image, _ = boxes.steady_look(x, f"{tag}: the main window", (gx, gy, gw, gh))
        status = read_status(session, ocr, image, places.rect("txtMessage"), f"{tag}-status-toss", language,
                             at_once=True)()
        return status if any(boxes.normalise(toss) in boxes.normalise(status) for toss in texts["toss"]) else None
    status = x.wait(tossed, HANG_GUARD, f"{tag}: taking the Ball tells no coin toss in {texts['toss']!r}")
    log(f"{tag} status: {' '.join(status.split())!r}")


def press_for_box(x, game, main, keys, title):
    """Types a menu shortcut to the main window and waits for its box, a window of the game's
    named `title` (xdotool's search by name misses a name beyond ASCII from a game under the C
    locale); the keys are typed again when they came while the window was still coming back
    from the box before."""
    def box():
        return next((wid for wid in x.windows_of_pid(game.pid) if x.window_name(wid) == title), None)
    for _ in range(3):
        x.key(main, keys)
        if not x.holds(lambda: box() is None, 4):
            return box()
    raise Failure(f"no window titled {title!r} after {keys} three times\n" + x.window_list())


def unframed(ocr, picture):
    """The picture with the keyboard's focus mark taken away: a frame around the focused
    button's icon and word, which the OCR reads as a box and loses the word in. Every straight
    dark run longer than a letter's stroke is painted white; the letters stay as they are."""
    converted = subprocess.run(["convert", "png:-", "ppm:-"], input=picture.blob, capture_output=True, timeout=60)
    if converted.returncode != 0:
        raise Failure(f"ImageMagick cannot read {picture.path}: {converted.stderr.decode(errors='replace')}")
    image = parse_ppm(converted.stdout)
    width, height, data = image.width, image.height, bytearray(image.data)
    longest_stroke = 16

    def dark(x, y):
        i = (y * width + x) * 3
        return data[i] + data[i + 1] + data[i + 2] < 3 * 128

    runs = []
    for y in range(height):
        x = 0
        while x < width:
            start = x
            while x < width and dark(x, y):
                x += 1
            if x - start > longest_stroke:
                runs.extend((i, y) for i in range(start, x))
            x += 1
    for x in range(width):
        y = 0
        while y < height:
            start = y
            while y < height and dark(x, y):
                y += 1
            if y - start > longest_stroke:
                runs.extend((x, j) for j in range(start, y))
            y += 1
    for x, y in runs:
        i = (y * width + x) * 3
        data[i:i + 3] = b"\xff\xff\xff"
    path = Image(width, height, bytes(data)).save_png(picture.path[:-4] + "-unframed.png")
    return ocr.picture(path)


def read_buttons(ocr, picture, buttons, language):
    """The buttons' words in the lower part of a box, the Picture read_box saved: Qt's own, in
    the player's language too. The row is read a few ways, its pictures and edges thresholded
    away at different levels, as a button's underlined letter can spoil one reading, and once
    more without the focus mark's frame."""
    name = os.path.basename(picture.path)[:-4]
    ways = [["-gravity", "South", "-crop", "100%x35%+0+0", "+repage", "-resize", "400%", "-colorspace", "Gray",
             "-threshold", level] for level in ("40%", "55%", "70%")]
    readings = [(picture, way) for way in ways] + [(unframed(ocr, picture), way) for way in ways]
    ocr.want(picture, ways[0], language, "6")

    def check():
        words, reads = set(), []
        for shot, way in readings:
            read = ocr.text(shot, way, language, "6")
            reads.append(read.split())
            words.update(re.sub(r"[^\w]", "", word) for word in boxes.normalise(read).split())
            if all(boxes.normalise(button) in words for button in buttons):
                log(f"{name}: buttons {buttons!r}")
                return
        raise Failure(f"{name}: not every one of the buttons {buttons!r} read, the OCR reads {reads!r} "
                      f"({picture.path})")
    ocr.check(check)


def read_best_record(session, ocr, dialog, title, words, name, language, texts):
    """The Best Record dialog, control by control from its layout table: the frame's caption,
    the three labels, the name, the time in seconds with the language's decimal sign, today's
    date as the language writes it and the button."""
    x = session.x
    if x.window_name(dialog) != title:
        raise Failure(f"the Best Record dialog is called {x.window_name(dialog)!r}, not {title!r}")
    caption, champion, elapsed, date, seconds, ok = words
    controls = layout.read(layout.FORM2_TABLE)[0]
    dx, dy, dw, dh = x.geometry(dialog)
    frame = controls["SSFrame1"]

    def rect(control, inside_frame=True):
        left = control.left + (frame.left if inside_frame else 0)
        top = control.top + (frame.top if inside_frame else 0)
        return tuple(v / layout.TWIPS_PER_PIXEL for v in (left, top, left + control.width, top + control.height))

    def on_screen(r):
        return (dx + r[0], dy + r[1], dx + r[2], dy + r[3])
    # The game was played by keys, which marks the focused Ok once the dialog is active; a
    # click on the dialog's edge, where it does nothing, takes the mark away, so that the
    # button reads as a mouse player sees it: the dialog is drawn again, without it.
    x.wait(lambda: x.active_window() == int(dialog), 10, f"{name}: the dialog never becomes the active window")
    _, marked = boxes.steady_look(x, f"{name}: the dialog", (dx, dy, dw, dh))
    x.click_in(dialog, 4, dh // 2)
    image, _ = boxes.steady_look(x, f"{name}: the dialog without its focus mark", (dx, dy, dw, dh),
                                 changed_from=marked)
    today = time.localtime()
    fx0, fy0, fx1, _ = rect(frame, False)
    wanted = {
        "Label3": (on_screen(rect(controls["Label3"])), champion),
        "Label1": (on_screen(rect(controls["Label1"])), elapsed),
        "Label2": (on_screen(rect(controls["Label2"])), date),
        "SSPanel1": (on_screen(rect(controls["SSPanel1"])), "Ann"),
        "SSPanel3": (on_screen(rect(controls["SSPanel3"])),
                     texts["date"].format(month=today.tm_mon, day=today.tm_mday, year=today.tm_year)),
        "SSCommand1": (on_screen(rect(controls["SSCommand1"], False)), ok),
    }
    # The caption sits in the frame's top edge, from its left end; the edge's line after it
    # reads as dashes.
    read = read_region(session, ocr, image, on_screen((fx0 + 4, fy0 - 8, fx0 + (fx1 - fx0) / 3, fy0 + 12)),
                       f"{name}-caption", language)
    expect_read(f"{name} caption", read, caption, lambda text: re.sub(r"[\s_\-\u2014\u2013~=]+$", "", text))
    for control, (place, text) in wanted.items():
        edge = -2 if control.startswith("Label") else 3
        expect_read(f"{name} {control}",
                    read_region(session, ocr, image, place, f"{name}-{control}", language, edge), text)
    readings = read_region(session, ocr, image, on_screen(rect(controls["SSPanel2"])), f"{name}-SSPanel2", language)
    # The unit in the singular or the plural, as the time asks; the language's decimal sign.
    pattern = rf"\d+({re.escape(texts['decimal'])}\d+)? {re.escape(boxes.normalise(seconds))}s?"

    def elapsed_time():
        read = next((read for read in readings if re.fullmatch(pattern, boxes.normalise(read))), None)
        if read is None:
            raise Failure(f"{name} time reads {readings.reads!r}, not seconds with a {texts['decimal']!r} "
                          f"and {seconds!r}")
        log(f"{name} SSPanel2: {read!r}")
    ocr.check(elapsed_time)


STATUS_WAY = ["-resize", "400%", "-colorspace", "Gray"]


def read_status(session, ocr, image, rect, name, language, at_once=False):
    """The status box's text in a screenshot: a function that reads it, when the readings
    settle, or `at_once`."""
    x0, y0, x1, y1 = (int(round(v)) for v in rect)
    # Inside the box's sunken edge.
    picture = save_region(session, ocr, image, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, name)
    ocr.want(picture, STATUS_WAY, language, "6")

    def read():
        text = (ocr.now if at_once else ocr.text)(picture, STATUS_WAY, language, "6")
        # A lone capital I reads as a bar.
        return re.sub(r"(?<!\S)\|(?!\S)", "I", text)
    return read


class Reader(boxes.Reader):
    """Box titles are checked letter for letter as the window manager is given them: its bold
    title font makes the OCR slip on letters such as a German "dd"."""

    def read_box(self, wid, title, texts, name, exact=()):
        return super().read_box(wid, title, texts, name, exact, title_by_name=True)


class Player(boxes.Player):
    def __init__(self, session, reader, main, name, titles):
        super().__init__(session, reader, main, name)
        self.titles = titles

    def box(self):
        for title in self.titles:
            wid = self.x.find_window(title)
            if wid:
                return title, wid
        return None


def won_texts(words):
    """The win box's texts read whole: a unit whose plural ends in an "s" the singular lacks is
    checked as a part of the text only (`exact`), since its last word may be either."""
    return [word for word in words if word not in ("seconde",)]


def two_players(session, ocr, reader, game, main, texts, language, tag):
    """Two players at one keyboard: the Play menu's choice, the coin toss, whose turn it is and
    the win box, each a whole sentence about its piece; the opener makes the top row."""
    x = session.x
    places = Places(x.geometry(main))
    gx, gy, gw, gh = x.geometry(main)
    menu_key, entry_key, chosen = texts["two players"]
    x.key(main, menu_key)
    x.wait(lambda: x.unmanaged_windows(game.pid), 10, f"{tag}: {menu_key} does not open the Play menu")
    x.key(main, entry_key)
    x.wait(lambda: not x.unmanaged_windows(game.pid), 10, f"{tag}: the Play menu stays open")

    def status_reads(wanted, what):
        """Waits until the status box reads one of `wanted` (a dict of texts), returns its key."""
        def read():
            image, _ = boxes.steady_look(x, f"{tag}: the main window", (gx, gy, gw, gh))
            status = read_status(session, ocr, image, places.rect("txtMessage"), f"{tag}-status-{what}", language,
                                 at_once=True)()
            # The two pieces' sentences differ in a word or two: the closest one, and closely.
            scores = {key: boxes.best_match(boxes.normalise(status), boxes.normalise(text))
                      for key, text in wanted.items()}
            best = max(scores, key=scores.get)
            if scores[best] < 0.9 or any(score >= scores[best] for key, score in scores.items() if key != best):
                return None
            return best
        found = x.wait(read, HANG_GUARD, f"{tag}: the status box never reads {list(wanted.values())!r}")
        log(f"{tag} status: {wanted[found]!r}")
        return found

    status_reads({"chosen": chosen}, "two-players")
    x.key(main, "ctrl+n")
    status_reads({"pick": texts["pick"]}, "two-pick")
    # The first player takes the Ball by its picture; the toss says who opens.
    x.click(*places.centre("Image1"))
    opener = status_reads(texts["two toss"], "two-toss")
    follower = "Tube" if opener == "Ball" else "Ball"
    for n, turn in ((1, follower), (4, opener), (2, follower), (5, opener)):
        x.click(*places.cell_centre(n))
        status_reads({turn: texts["two to move"][turn]}, f"two-turn-{n}")
    x.click(*places.cell_centre(3))
    box = x.wait_window(texts["winner"])
    reader.read_box(box, texts["winner"], won_texts(texts["two won"][opener]), f"{tag}-two-players-win",
                    exact=texts["two won"][opener])
    x.answer(box, "Return")


def play(session, ocr, binary, lang, language, texts, locales):
    """Plays through every box under `lang`; the texts are checked when `ocr` settles."""
    x = session.x
    tag = lang.split(".")[0]
    reader = Reader(session, 1, language, ocr)
    folder = session.fresh_folder()
    # C needs no locale of the test's; the folder would hide the system's C.UTF-8, which Qt
    # switches to from plain C.
    env = {"LANG": lang, "LOCPATH": locales} if lang != "C" else {"LANG": lang}
    game = session.start_game(binary, f"game-{tag}", env=env, cwd=folder)
    main = x.wait_window(MAIN_TITLE)
    x.wait_centred(main, 1)
    read_window(session, ocr, game, main, texts, language, tag)

    title, words, buttons = texts["give up"]
    box = press_for_box(x, game, main, "ctrl+x", title)
    read_buttons(ocr, reader.read_box(box, title, words, f"{tag}-close-confirmation", exact=words), buttons,
                 language)
    x.answer(box, "Escape")

    box = press_for_box(x, game, main, "ctrl+i", MAKER)
    reader.read_box(box, MAKER, [texts["credit"]], f"{tag}-information", exact=[texts["credit"]])
    x.answer(box, "Return")

    record = os.path.join(folder, "record.dat")
    os.symlink("/proc/self/mem", record)
    box = press_for_box(x, game, main, "ctrl+r", texts["record file"])
    reader.read_box(box, texts["record file"], [texts["read error"], texts["read error end"]],
                    f"{tag}-record-read-error", exact=[texts["read error"], texts["read error end"]])
    x.answer(box, "Return")
    os.remove(record)

    winner = texts["winner"]
    player = Player(session, reader, main, tag, [winner])
    state = {"won": False, "lost": False, "create error": False}

    def on_box(title, wid, board, won):
        if won:
            reader.read_box(wid, winner, won_texts(texts["won"]), f"{tag}-win", exact=texts["won"])
            scored_before = player.score_look()
            x.answer(wid, "Return")
            after_win(scored_before)
        else:
            reader.read_box(wid, winner, texts["lost"], f"{tag}-loss", exact=texts["lost"])
            x.answer(wid, "Return")
            state["lost"] = True

    def after_win(scored_before):
        if os.path.isdir(record):
            box = x.wait_window(texts["record file"])
            # The system's reason in the player's language.
            reasons = [texts["create error"], texts["is a directory"]]
            reader.read_box(box, texts["record file"], reasons, f"{tag}-record-create-error", exact=reasons)
            x.answer(box, "Return")
            state["create error"] = True
            return
        prompt_title, prompt_words, buttons = texts["prompt"]
        prompt = player.name_prompt(prompt_title, scored_before, asked=not state["won"])
        if prompt is None:
            return
        read_buttons(ocr, reader.read_box(prompt, prompt_title, prompt_words, f"{tag}-name-prompt",
                                          exact=prompt_words), buttons, language)
        x.type_text(prompt, "Ann")
        x.answer(prompt, "Return")
        title, words, buttons = texts["congratulations"]
        box = x.wait_window(title)
        read_buttons(ocr, reader.read_box(box, title, words, f"{tag}-congratulations", exact=words), buttons,
                     language)
        x.answer(box, "Return")
        title, words = texts["best record"]
        dialog = x.wait_window(title)
        read_best_record(session, ocr, dialog, title, words, f"{tag}-best-record", language, texts)
        x.answer(dialog, "Return")
        image, _ = boxes.steady_look(x, f"{tag}: the screen after Best Record")
        status = read_status(session, ocr, image, Places(x.geometry(main)).rect("txtMessage"),
                             f"{tag}-status-record", language)

        def destroyed():
            read = status()
            if boxes.normalise(texts["destroyed"]) not in boxes.normalise(read):
                raise Failure(f"{tag} status box reads {read!r} after the record, not {texts['destroyed']!r}")
        ocr.check(destroyed)
        state["won"] = True

    def play_until(key, target, what, games=25):
        for _ in range(games):
            if state[key]:
                return
            log(f"{tag} game {player.games + 1}: {player.play(target, on_box)}")
        if not state[key]:
            raise Failure(f"{tag}: {what} not seen in {games} games")

    play_until("won", boxes.MINE, "a won game with a record")
    with open(record, "rb") as source:
        line = source.read()
    found = RECORD_LINE.match(line)
    today = time.localtime()
    if not found or found.groups()[1:] != (b"%02d" % today.tm_mon, b"%02d" % today.tm_mday, b"%d" % today.tm_year):
        raise Failure(f"{tag}: record.dat holds {line!r}, not seconds with a point, today as MM-DD-YYYY and 'Ann'")
    log(f"{tag} record.dat: {line!r}")
    play_until("lost", boxes.THEIRS, "a lost game")
    os.remove(record)
    os.mkdir(record)
    play_until("create error", boxes.MINE, "a won game with a folder in the record's place")
    os.rmdir(record)
    two_players(session, ocr, reader, game, main, texts, language, tag)

    title = texts["give up"][0]
    x.key(main, "ctrl+x")
    box = x.wait_window(title)
    # Qt's Yes, by its letter in the player's language.
    x.answer(box, texts["yes key"])
    if game.wait_exit() != 0:
        raise Failure(f"{tag}: Yes did not end the game cleanly")
    game.expect_silent()


def main():
    known = tesseract_languages()
    missing = [language for _, _, language, _ in RUNS if language not in known]
    if missing:
        print(f"SKIP: tesseract has no {', '.join(missing)} (scripts/deps.sh test installs them)")
        return SKIP
    scratch = tempfile.mkdtemp(prefix="zv-locales-")
    try:
        locales = make_locales(scratch)
        if locales is None:
            print("SKIP: localedef cannot make the test's locales here (Debian's locales package holds "
                  "their sources)")
            return SKIP

        def test(session, binary):
            # The languages' texts are read together once all are played.
            ocr = Ocr()
            for lang, _, language, texts in RUNS:
                play(session, ocr, binary, lang, language, texts, locales)
            ocr.settle()
            log("every box, the menu and the captions read as expected in " +
                ", ".join(lang for lang, _, _, _ in RUNS))
        # Only LANG chooses the language: the other variables that could are left out.
        return run_test(test, env={"LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None})
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
