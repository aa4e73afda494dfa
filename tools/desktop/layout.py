# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's layout, read from the table the game is built from
(flow/ui/form1layout.inc), and the places on the real window that follow from it; and the
Best Record dialog's, from its table (referee/ui/form2layout.inc).

    from desktop import layout
    layout.CONTROLS["SSCommand1"]       # Control(name, parent, left, top, width, height), twips
    layout.pixels("SSCommand1")         # (x, y, w, h) on the client area at 96 DPI
    layout.GRID_LINES, layout.MARKERS   # Line(name, x1, y1, x2, y2, width) in frame twips
    Places(x.geometry(main))            # screen places on a shown main window, at any scale
"""

import collections
import math
import os
import re

from .failure import Failure

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "flow", "ui", "form1layout.inc")
TWIPS_PER_PIXEL = 15  # at 96 DPI

Control = collections.namedtuple("Control", "name parent left top width height")
Line = collections.namedtuple("Line", "name x1 y1 x2 y2 width")

ROW = re.compile(r"^(ZV_CONTROL|ZV_GRID_LINE|ZV_MARKER)\((.*)\)$")


def read(path=TABLE):
    """The table's controls (by name, in order), grid lines and markers (in order)."""
    controls, grid, markers = {}, [], []
    with open(path) as source:
        for number, raw in enumerate(source, start=1):
            line = raw.strip()
            if not line or line.startswith("//"):
                continue
            row = ROW.match(line)
            if not row:
                raise Failure(f"{path}:{number}: not a row of the layout table: {line}")
            fields = [f.strip() for f in row.group(2).split(",")]
            try:
                if row.group(1) == "ZV_CONTROL":
                    controls[fields[0]] = Control(fields[0], fields[1], *map(int, fields[2:]))
                else:
                    (grid if row.group(1) == "ZV_GRID_LINE" else markers).append(Line(fields[0], *map(int, fields[1:])))
            except (TypeError, ValueError):
                raise Failure(f"{path}:{number}: a row with the wrong fields: {line}") from None
    return controls, grid, markers


CONTROLS, GRID_LINES, MARKERS = read()
CLIENT = CONTROLS["client"]
FRAME = CONTROLS["SSFrame1"]
CELLS = [CONTROLS[f"Image{n + 2}"] for n in range(1, 10)]  # cells 1 to 9


def px(twips):
    """Twips to pixels at 96 DPI, rounded as the game rounds (half away from zero)."""
    value = twips / TWIPS_PER_PIXEL
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def client_twips(name):
    """A control's (left, top, width, height) in twips on the client area."""
    control = CONTROLS[name]
    left, top = control.left, control.top
    parent = control.parent
    while parent != "client":
        outer = CONTROLS[parent]
        left, top, parent = left + outer.left, top + outer.top, outer.parent
    return left, top, control.width, control.height


def pixels(name):
    """A control's (x, y, w, h) in pixels on the client area at 96 DPI, each control converted
    inside its parent as the game places it."""
    control = CONTROLS[name]
    x, y = px(control.left), px(control.top)
    parent = control.parent
    while parent != "client":
        outer = CONTROLS[parent]
        x, y, parent = x + px(outer.left), y + px(outer.top), outer.parent
    return x, y, px(control.width), px(control.height)


def client_size():
    """The client area below the menu bar in pixels at 96 DPI: (621, 351) today."""
    return px(CLIENT.width), px(CLIENT.height)


def marker_point(letter):
    """A point on a red marker, in frame twips, clear of every cell, grid line and other
    marker: where it crosses the gap between the first and second columns of cells (a
    vertical marker: the gap between the first and second rows)."""
    line = next(m for m in MARKERS if m.name == letter)
    first, second = CELLS[0], CELLS[1]
    grid = {g.name: g for g in GRID_LINES}
    gap_x = (first.left + first.width + grid["Line1"].x1) / 2
    gap_y = (first.top + first.height + grid["Line3"].y1) / 2
    if line.x1 == line.x2:
        return line.x1, gap_y
    t = (gap_x - line.x1) / (line.x2 - line.x1)
    return gap_x, line.y1 + t * (line.y2 - line.y1)


def marker_points(letter):
    """Points on a red marker, in frame twips, clear of every cell, grid line and other marker:
    marker_point, and one a little in from each end of the marker, outside the cells. A box
    centred over the window may cover the board's middle; the ends of a marker stand out."""
    line = next(m for m in MARKERS if m.name == letter)
    length = math.hypot(line.x2 - line.x1, line.y2 - line.y1)
    inset = 90 / length  # six pixels at 96 DPI
    ends = [(line.x1 + t * (line.x2 - line.x1), line.y1 + t * (line.y2 - line.y1)) for t in (inset, 1 - inset)]
    return [marker_point(letter), *ends]


class Places:
    """Screen places on a shown main window, from its client geometry: the menu bar takes
    what the client height leaves above the board, the scale is the width's."""

    def __init__(self, geometry):
        x, y, w, h = geometry
        self.geometry = geometry
        self.scale = w / (CLIENT.width / TWIPS_PER_PIXEL)
        self.menu_bar = h - round(CLIENT.height / TWIPS_PER_PIXEL * self.scale)
        self.origin = (x, y + self.menu_bar)

    def plausible(self):
        """True when the menu bar above the board has a menu bar's height."""
        return 10 <= self.menu_bar / self.scale <= 40

    def client(self, tx, ty):
        """A point given in client twips, on the screen (fractional)."""
        return (self.origin[0] + tx / TWIPS_PER_PIXEL * self.scale, self.origin[1] + ty / TWIPS_PER_PIXEL * self.scale)

    def in_frame(self, tx, ty):
        return self.client(FRAME.left + tx, FRAME.top + ty)

    def centre(self, name):
        left, top, width, height = client_twips(name)
        return self.client(left + width / 2, top + height / 2)

    def rect(self, name):
        """A control's corners on the screen: (x0, y0, x1, y1), fractional."""
        left, top, width, height = client_twips(name)
        x0, y0 = self.client(left, top)
        x1, y1 = self.client(left + width, top + height)
        return x0, y0, x1, y1

    def cell_centre(self, n):
        return self.centre(f"Image{n + 2}")

    def marker_point(self, letter):
        return self.in_frame(*marker_point(letter))

    def marker_points(self, letter):
        return [self.in_frame(*point) for point in marker_points(letter)]

    def resting_place(self):
        """A spot on the board frame away from every control, where the pointer waits: above
        the chooser's caption, level with the top of the cells."""
        panel = CONTROLS["SSPanel1"]
        return self.in_frame(panel.left + panel.width / 2, CELLS[0].top)



# The Best Record dialog Form2, from its own table: its outer corner on the screen, its client
# size, its record frame and its Ok button, in twips.
FORM2_TABLE = os.path.join(ROOT, "referee", "ui", "form2layout.inc")
FORM2 = read(FORM2_TABLE)[0]
FORM2_PLACE = (FORM2["window"].left, FORM2["window"].top)
FORM2_CLIENT = (FORM2["window"].width, FORM2["window"].height)
FORM2_FRAME = tuple(FORM2["SSFrame1"][2:])
FORM2_OK = tuple(FORM2["SSCommand1"][2:])
