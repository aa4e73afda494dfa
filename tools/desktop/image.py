# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots as plain pixels: a PPM reader and the few measures the tests take of pictures."""

import struct
import zlib

from .failure import Failure


class Image:
    """A picture as packed 8-bit RGB bytes, row after row."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        x, y = int(x), int(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure(f"pixel {x},{y} lies outside the {self.width}x{self.height} picture")
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, left, top, width, height):
        """The rectangle as a picture of its own."""
        rows = [bytes(c for i in range(width) for c in self.pixel(left + i, top + j)) for j in range(height)]
        return Image(width, height, b"".join(rows))

    def ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save_ppm(self, path):
        with open(path, "wb") as out:
            out.write(self.ppm())
        return path

    def save_png(self, path):
        """The picture as a PNG file, written here rather than by a converter run for each."""
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        stride = self.width * 3
        rows = b"".join(b"\0" + self.data[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6))
                      + chunk(b"IEND", b""))
        return path


def parse_ppm(blob):
    """Reads a binary (P6) PPM with 8- or 16-bit samples; comments in the header are allowed."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while blob[pos:pos + 1].isspace():
            pos += 1
        if blob[pos:pos + 1] == b"#":
            pos = blob.index(b"\n", pos) + 1
            continue
        start = pos
        while pos < len(blob) and not blob[pos:pos + 1].isspace():
            pos += 1
        fields.append(blob[start:pos])
    pos += 1  # the single blank after the maximum value
    if fields[0] != b"P6" or int(fields[3]) not in (255, 65535):
        raise Failure(f"not a P6 picture: header {fields!r}")
    width, height, wide = int(fields[1]), int(fields[2]), int(fields[3]) == 65535
    size = width * height * 3 * (2 if wide else 1)
    data = blob[pos:pos + size]
    if len(data) != size:
        raise Failure(f"PPM of {width}x{height} holds only {len(data)} bytes")
    if wide:
        data = data[::2]  # the high byte of each big-endian sample
    return Image(width, height, data)


def read_ppm(path):
    with open(path, "rb") as source:
        return parse_ppm(source.read())


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def colour_run(image, points, colour, tolerance=8):
    """First and last index of `points` ((index, (x, y)) pairs along a scan) whose pixel lies
    within `tolerance` of `colour`, or None when none does."""
    hits = [i for i, (x, y) in points if near(image.pixel(x, y), colour, tolerance)]
    return (hits[0], hits[-1]) if hits else None


def column_run(image, x, y_from, y_to, colour, tolerance=8):
    return colour_run(image, [(i, (x, i)) for i in range(y_from, y_to + 1)], colour, tolerance)


def row_run(image, y, x_from, x_to, colour, tolerance=8):
    return colour_run(image, [(i, (i, y)) for i in range(x_from, x_to + 1)], colour, tolerance)


def sharpness(one, two, x, y, width, height):
    """(edge ratio, blockiness) of the picture at x, y in `one` against the same in `two`,
    taken at twice the scale.

    Enlarging a bitmap smoothly halves the steepest step between neighbouring pixels (ratio
    near 0.5); enlarging it without smoothing repeats each pixel in aligned 2 x 2 blocks
    (blockiness near 1). A picture drawn afresh at twice the size keeps its steps (ratio near
    1) and has no preference for aligned blocks (blockiness near 0)."""
    def region(image, left, top, w, h):
        return [[image.pixel(left + i, top + j) for i in range(w)] for j in range(h)]

    def steepest(rows):
        return max(sum(abs(a - b) for a, b in zip(row[i], row[i + 1]))
                   for row in rows for i in range(len(row) - 1))

    def uniform_blocks(rows, offset):
        blocks = same = 0
        for j in range(offset, len(rows) - 1, 2):
            for i in range(offset, len(rows[0]) - 1, 2):
                blocks += 1
                same += rows[j][i] == rows[j][i + 1] == rows[j + 1][i] == rows[j + 1][i + 1]
        return same / blocks

    small = region(one, x, y, width, height)
    large = region(two, 2 * x, 2 * y, 2 * width, 2 * height)
    base = steepest(small)
    if base == 0:
        raise Failure(f"the picture at {x},{y} is flat: nothing to compare")
    return steepest(large) / base, uniform_blocks(large, 0) - uniform_blocks(large, 1)


def drawn_afresh(ratio, blockiness):
    """The verdict on sharpness(): a drawing made at the new size, not a bitmap enlarged."""
    return ratio >= 0.8 and blockiness <= 0.4


def glyph_boxes(left, top, width, height, ink):
    """The pictures drawn in a strip, left to right, by the pixels `ink(x, y)` calls drawn: one
    per run of inked columns (a gap of up to two pixels stays inside one), as its box
    (x0, y0, x1, y1), whether its four corners are inked and whether its centre is."""
    columns = [x for x in range(left, left + width) if any(ink(x, y) for y in range(top, top + height))]
    clusters = []
    for x in columns:
        if clusters and x - clusters[-1][-1] <= 2:
            clusters[-1].append(x)
        else:
            clusters.append([x])
    boxes = []
    for cluster in clusters:
        x0, x1 = cluster[0], cluster[-1]
        rows = [y for y in range(top, top + height) if any(ink(x, y) for x in range(x0, x1 + 1))]
        y0, y1 = rows[0], rows[-1]
        corners = all(ink(x, y) for x in (x0, x1) for y in (y0, y1))
        centre = ink((x0 + x1) // 2, (y0 + y1) // 2)
        boxes.append((x0, y0, x1, y1, corners, centre))
    return boxes
