#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hover tips under a real Wayland compositor: weston runs on its X11 back-end inside the
session's Xvfb, with XWayland, so that moving Xvfb's pointer moves weston's. The game runs twice,
once as it starts in a Wayland session that offers XWayland (both WAYLAND_DISPLAY and DISPLAY
set, no platform chosen) and once as a native Wayland client (only WAYLAND_DISPLAY). Each time
the tip must show the right text over New Game, Quit, the status box and the "My Pieces" panel,
beside the pointer; none over a board cell or a piece picture; and it must go when the pointer
leaves, also for the desktop outside the game. Where the main window and the tip stand is read
from the screen weston draws, the tip's text by OCR; under XWayland, whether the game has a tip
up at all is asked of its X server too, since weston's picture of it comes late. Through
XWayland the main window must also open centred on weston's output; natively the title bars,
the game's own, offer minimize and close on the main window and close alone on a box.
Usage: test_wayland_tips.py BINARY OUTDIR
"""

import os
import re
import shutil
import sys
import time

from desktop import Failure, Skip, X, layout, log, run_test
from desktop.image import glyph_boxes
from desktop.titles import MAIN_TITLE
from desktop.weston import OUTPUT, WestonSession
from desktop.x import HANG_GUARD

# Off weston's output, on the strip of Xvfb's screen it leaves free: the pointer goes there and
# comes back, so that weston sees it enter its window.
OUTSIDE = (OUTPUT[0] + 50, OUTPUT[1] + 40)
# A tip is bound to come and to go (the engine looks once a second while no tip shows): the
# bounds only guard against a hang.
TIP_SECONDS = HANG_GUARD
GONE_SECONDS = HANG_GUARD
IDLE_POLL_SECONDS = 1.0  # the tip poll's interval while no tip is up

TEAL = (0, 128, 128)
PALE_YELLOW = (255, 255, 128)
TWIPS = layout.TWIPS_PER_PIXEL

TIPS = [("SSCommand1", "New Game"), ("SSCommand2", "Quit Game"), ("txtMessage", "Status Message"),
        ("SSPanel1", "Ball and the Tube")]


def colour_pixels(image, colour, width, height):
    """The (x, y) of every pixel of exactly that colour within the top left width x height."""
    needle = bytes(colour)
    stride = image.width * 3
    for y in range(min(height, image.height)):
        row = image.data[y * stride:(y * stride) + min(width, image.width) * 3]
        at = row.find(needle)
        while at >= 0:
            if at % 3 == 0:
                yield at // 3, y
            at = row.find(needle, at + 1)


def find_board(image):
    """The main window's client area on the screen, from its four teal grid lines: (x, y, scale),
    x and y where the client area below the menu bar begins."""
    columns, rows = {}, {}
    for x, y in colour_pixels(image, TEAL, *OUTPUT):
        columns[x] = columns.get(x, 0) + 1
        rows[y] = rows.get(y, 0) + 1

    def centres(counts, least):
        groups, last = [], None
        for key in sorted(k for k, n in counts.items() if n >= least):
            if last is not None and key == last + 1:
                groups[-1].append(key)
            else:
                groups.append([key])
            last = key
        return [(g[0] + g[-1]) / 2 for g in groups]

    grid = {g.name: g for g in layout.GRID_LINES}
    vertical = centres(columns, (grid["Line1"].y2 - grid["Line1"].y1) / TWIPS * 0.8)
    horizontal = centres(rows, (grid["Line3"].x2 - grid["Line3"].x1) / TWIPS * 0.8)
    if len(vertical) != 2 or len(horizontal) != 2:
        return None
    scale = (vertical[1] - vertical[0]) / ((grid["Line2"].x1 - grid["Line1"].x1) / TWIPS)
    frame = layout.FRAME
    x = vertical[0] - (frame.left + grid["Line1"].x1) / TWIPS * scale
    y = horizontal[0] - (frame.top + grid["Line3"].y1) / TWIPS * scale
    return x, y, scale


class Board:
    """Screen places of the main window's controls."""

    def __init__(self, x, y, scale):
        self.x, self.y, self.scale = x, y, scale

    def rect(self, name):
        left, top, width, height = layout.client_twips(name)
        s = self.scale / TWIPS
        return (self.x + left * s, self.y + top * s, self.x + (left + width) * s, self.y + (top + height) * s)

    def centre(self, name):
        x0, y0, x1, y1 = self.rect(name)
        return round((x0 + x1) / 2), round((y0 + y1) / 2)

    def corner(self, name):
        """Just inside the control's top left corner."""
        x0, y0, _, _ = self.rect(name)
        return round(x0 + 3), round(y0 + 2)


def yellow_box(image, around):
    """The pale-yellow tip near a point: (left, top, right, bottom) of its yellow inside, or None.
    A tip is a rectangle filled with pale yellow but for its text; the pictures hold a few
    pixels of that colour too, scattered."""
    px, py = around
    found = [(x, y) for x, y in colour_pixels(image, PALE_YELLOW, *OUTPUT)
             if px - 160 <= x <= px + 240 and py - 30 <= y <= py + 80]
    if not found:
        return None
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    left, top, right, bottom = min(xs), min(ys), max(xs), max(ys)
    width, height = right - left + 1, bottom - top + 1
    if width < 20 or height < 10 or len(found) < 0.5 * width * height:
        return None
    return left, top, right, bottom


def read_text(session, image, box, name):
    """The tip's text by OCR, as plain words."""
    left, top, right, bottom = box
    # The yellow inside only, on a wide margin: the tip's border would read as letters.
    crop = image.crop(left, top, right - left + 1, bottom - top + 1)
    source = session.output_path(f"{name}.ppm")
    picture = session.output_path(f"{name}.png")
    crop.save_ppm(source)
    session.x.run(["convert", source, "-scale", "400%", "-colorspace", "gray", "-bordercolor", "white", "-border",
                   "20", picture], timeout=30)
    os.remove(source)
    result = session.x.run(["tesseract", picture, "-", "--psm", "6"], timeout=60, check=False, text=True)
    return " ".join(re.sub(r"[^A-Za-z ]+", " ", result.stdout).split())


def bar_glyphs(image, left, top, width, height, colour):
    """The button pictures drawn on a title bar of one colour, left to right in the strip: each
    'bar' (minimize), 'box' (maximize), 'cross' (close) or 'other', by the shape of the pixels
    that stand out from the bar."""
    def ink(x, y):
        return sum(abs(a - b) for a, b in zip(image.pixel(x, y), colour)) > 200

    found = []
    for x0, y0, x1, y1, corners, centre in glyph_boxes(left, top, width, height, ink):
        if y1 - y0 <= 2 and x1 - x0 >= 4:
            found.append("bar")
        elif corners and not centre and y1 - y0 >= 4:
            found.append("box")
        elif centre and x1 - x0 >= 4 and y1 - y0 >= 4:
            found.append("cross")
        else:
            found.append("other")
    return found


def bar_rows(image, x, y, colour):
    """The top and bottom rows of the run of the bar's colour through (x, y)."""
    top = bottom = y
    while top > 0 and image.pixel(x, top - 1) == colour:
        top -= 1
    while bottom + 1 < image.height and image.pixel(x, bottom + 1) == colour:
        bottom += 1
    return top, bottom


def check_title_buttons(session, game, place):
    """Natively the game draws its own title bars, since Qt's offer minimize, maximize and close
    on every window: the main window's offers minimize and close, a box's and How to Play's
    close alone. All are read off weston's screen; the box is the close confirmation."""
    x = session.x
    width = round(layout.client_size()[0] * place.scale)
    image = x.screenshot()
    # The title bar stands above the menu bar (19 px), at the window's top.
    probe = (round(place.x) + 40, round(place.y - 19 * place.scale) - 8)
    colour = image.pixel(*probe)
    top, bottom = bar_rows(image, *probe, colour)
    if bottom - top < 15:
        session.screenshot("wayland-title-bar")
        raise Failure(f"no title bar above the menu bar at {probe}: a run of {colour} {bottom - top + 1} px high")
    strip = (round(place.x) + width - 80, top + 2, 80, bottom - top - 3)
    main_buttons = bar_glyphs(image, *strip, colour)
    log(f"wayland: the main window's title bar ({colour}, rows {top}-{bottom}) shows {main_buttons}")
    if main_buttons != ["bar", "cross"]:
        session.screenshot("wayland-title-bar")
        raise Failure(f"the main window's title bar shows {main_buttons}: expected minimize and close alone")

    def other_bar(key, what):
        """Opens a window of the game by `key` and reads its title bar's buttons, then closes it.
        A click on the main window's title bar first: weston gives the keyboard back to no
        window when one of ours closes."""
        x.click(*probe)
        x.run(["xdotool", "key", key])

        def bar():
            shot = x.screenshot()
            found = [(px, py) for px, py in colour_pixels(shot, colour, *OUTPUT) if not top <= py <= bottom]
            if len(found) < 200:
                return None
            xs, ys = [p[0] for p in found], [p[1] for p in found]
            return shot, (min(xs), min(ys), max(xs), max(ys))
        shot, (left, bar_top, right, bar_bottom) = x.wait_steady(
            bar, HANG_GUARD, f"{what} shows no title bar of its own on weston's screen", same=lambda a, b: a[1] == b[1])
        buttons = bar_glyphs(shot, right - 60, bar_top + 2, 60, bar_bottom - bar_top - 3, colour)
        log(f"wayland: {what}'s title bar ({right - left + 1} px wide) shows {buttons}")
        if buttons != ["cross"]:
            session.screenshot(f"wayland-{key}-title-bar")
            raise Failure(f"{what}'s title bar shows {buttons}: expected close alone")
        x.run(["xdotool", "key", "Escape"])
        x.wait(lambda: len([p for p in colour_pixels(x.screenshot(), colour, *OUTPUT) if not top <= p[1] <= bottom]) < 200,
               HANG_GUARD, f"{what} stays after Escape")

    other_bar("ctrl+x", "the close confirmation")
    other_bar("F1", "How to Play")
    if not game.running():
        raise Failure("the game ended after No in the close confirmation")


def check_centred(server, wid, name):
    """Through XWayland the game centres itself by its own size, since weston's X window manager
    tells no frame beforehand: the window (menu bar and board) stands centred on weston's
    output within half of the decoration weston's frame window puts around it."""
    x, y, w, h = server.geometry(wid)
    tree = server.output(["xwininfo", "-id", str(wid), "-tree"])
    found = re.search(r"Parent window id: (0x[0-9a-fA-F]+)", tree)
    if not found:
        raise Failure(f"{name}: weston's X window manager has not framed the main window:\n{tree}")
    _, _, frame_w, frame_h = server.geometry(int(found.group(1), 16))
    screen_w, screen_h = server.screen_size()
    dx, dy = x + w / 2 - screen_w / 2, y + h / 2 - screen_h / 2
    half_w, half_h = (frame_w - w) / 2, (frame_h - h) / 2
    log(f"{name}: the window's centre stands {dx:+.1f},{dy:+.1f} px off the centre of the {screen_w}x{screen_h} "
        f"screen; half the decoration is {half_w:.1f},{half_h:.1f}")
    if abs(dx) > half_w or abs(dy) > half_h:
        raise Failure(f"{name}: the window {w}x{h}+{x}+{y} is not centred on the {screen_w}x{screen_h} screen: "
                      f"{dx:+.1f},{dy:+.1f} px off, more than half the decoration ({half_w:.1f},{half_h:.1f})")


def check_client(session, binary, native):
    name = "wayland" if native else "xwayland"
    x = session.x
    x.move_pointer(*OUTSIDE)
    game = session.start_game(binary, name, env=session.client_env(native))

    def board_seen():
        return find_board(x.screenshot())

    place = Board(*x.wait(board_seen, HANG_GUARD, f"the {name} client's main window did not appear on weston's screen"))
    log(f"{name}: client area at {place.x:.0f},{place.y:.0f}, scale {place.scale:.2f}")
    if not 0.9 < place.scale < 1.1:
        raise Failure(f"the {name} client's board is drawn at scale {place.scale:.2f}, not 1")
    # The platform the game chose for itself: the plugin it loaded, and for XWayland its window
    # on that X server.
    plugin = "libqwayland" if native else "libqxcb"
    with open(f"/proc/{game.pid}/maps") as maps:
        if f"platforms/{plugin}" not in maps.read():
            raise Failure(f"the {name} client has not loaded Qt's {plugin} platform plugin")
    # Under XWayland the screen is weston's picture of what XWayland hands on, and it lags: a tip
    # the game shows and hides again within a tick of its timer may be drawn only afterwards,
    # and stay drawn for a second after XWayland unmapped it. Whether the game shows a window
    # of its own is asked of its X server there; the screen still tells where a tip stands and
    # what it reads.
    server = None if native else X(dict(session.env, DISPLAY=session.xwayland))
    main_window = server.wait_window(MAIN_TITLE) if server else None
    log(f"{name}: runs on {plugin}")
    if server:
        check_centred(server, main_window, name)

    def popups_mapped():
        """The game's windows but its main window that its X server has mapped; none natively."""
        return [wid for wid in server.windows_of_pid(game.pid) if wid != main_window] if server else []

    # Into weston's window from outside, then onto the logo: the window takes the pointer and,
    # with a click on a picture that does nothing, the activation.
    logo = place.centre("Image12")
    x.move_pointer(*OUTSIDE)
    x.move_pointer(logo[0] - 5, logo[1] - 5)
    x.click(*logo)

    def tip_at(point):
        image = x.screenshot()
        return yellow_box(image, point), image

    def no_tip(point):
        return tip_at(point)[0] is None

    def wait_gone(point, what, settled=False):
        """No tip near `point`; settled, none for longer than an idle poll takes."""
        def gone():
            return no_tip(point) and not popups_mapped()

        failure = f"{name}: the tip did not go when the pointer {what}"
        if settled:
            x.wait(lambda: x.holds(gone, IDLE_POLL_SECONDS + 0.2), GONE_SECONDS + IDLE_POLL_SECONDS, failure)
        else:
            x.wait(gone, GONE_SECONDS, failure)

    for control, text in TIPS:
        point = place.centre(control)
        x.move_pointer(*point)
        started = time.monotonic()
        box, image = x.wait(lambda: (lambda seen: seen if seen[0] else None)(tip_at(point)), TIP_SECONDS,
                            f"{name}: no tip within {TIP_SECONDS:g} s of resting on {control}")
        log(f"{name}: tip over {control} at {box[0]},{box[1]} after {time.monotonic() - started:.1f} s")
        # The tip's outer corner (a pixel of border before the yellow) 2 left of and 18 below the
        # pointer, within a pixel of rounding.
        left, top = box[0] - 1, box[1] - 1
        if abs(left - (point[0] - 2)) > 1 or abs(top - (point[1] + 18)) > 1:
            raise Failure(f"{name}: the tip over {control} stands at {left},{top}, "
                          f"expected {point[0] - 2},{point[1] + 18}")
        # Off the tip and still on the control: the tip stays where it was put, and the pointer's
        # picture no longer covers its text.
        x.move_pointer(*place.corner(control))
        if not x.holds(lambda: tip_at(point)[0] == box, 0.6):
            raise Failure(f"{name}: the tip over {control} moved or went while the pointer stayed on it")
        seen = read_text(session, x.screenshot(), box, f"{name}-{control}")
        if seen != text:
            session.screenshot(f"{name}-{control}-screen")
            raise Failure(f"{name}: the tip over {control} reads {seen!r}, expected {text!r}")
        log(f"{name}: the tip over {control} reads {seen!r}")
        x.move_pointer(*logo)
        wait_gone(point, f"left {control} for the logo")

    # Leaving the game for weston's desktop: under XWayland the X server keeps the last position
    # then and only knows the pointer is no longer over an X window.
    point = place.centre("SSCommand1")
    x.move_pointer(*point)
    x.wait(lambda: not no_tip(point), TIP_SECONDS, f"{name}: no tip on coming back to New Game")
    desktop = (round(place.x) + 100, max(0, round(place.y) - 120)) if place.y > 200 \
        else (round(place.x) + 100, min(OUTPUT[1] - 10, round(place.y) + 500))
    x.move_pointer(*desktop)
    wait_gone(point, "left the game for the desktop")

    # A board cell, then a piece picture once New Game shows the chooser: no tip over either.
    for control, before in (("Image7", None), ("Image1", "SSCommand1")):
        if before:
            x.click(*place.centre(before))
            # Clicking rests the pointer there long enough for that button's tip, and a poll
            # made then may put the tip up only as the pointer leaves: the screen, or the X
            # server, may show it after a first look found none. So no tip, for longer than
            # the game's idle poll takes.
            x.move_pointer(*logo)
            wait_gone(place.centre(before), f"left {before} for the logo", settled=True)
        x.move_pointer(*place.centre(control))
        point = place.centre(control)
        # Natively weston draws what the game commits. Under XWayland the screen may still show
        # New Game's tip, hidden before weston drew it: there no window of the game may map.
        if not x.holds(lambda: not popups_mapped() if server else no_tip(point), 2.5):
            session.screenshot(f"{name}-{control}-screen")
            raise Failure(f"{name}: a tip showed over {control}")
        log(f"{name}: no tip over {control}")

    if native:
        check_title_buttons(session, game, place)

    x.move_pointer(*logo)
    game.stop()
    if game.running():
        raise Failure(f"the {name} client did not end")
    # The next client must not be taken for this one while weston still shows its window.
    x.wait(lambda: find_board(x.screenshot()) is None, HANG_GUARD, f"the {name} client's window stays on the screen")
    output = game.output().strip()
    if output:
        raise Failure(f"the {name} client printed: {output.splitlines()[0]}")


def test(session, binary):
    if not shutil.which("tesseract"):
        raise Skip("not installed: tesseract (make deps-test installs it)")
    log(f"weston on {session.display}, Wayland socket {session.socket}, XWayland {session.xwayland}")
    check_client(session, binary, native=False)
    check_client(session, binary, native=True)


if __name__ == "__main__":
    sys.exit(run_test(test, session_class=WestonSession))
