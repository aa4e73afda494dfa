"""Helpers for the end-to-end scripts: find windows, click and type like a person, and read
screenshots. Standard library only; xdotool, xwininfo, xprop and ImageMagick do the X work.

As a command (for the shell scripts):
    e2e.py column-run X Y_FROM Y_TO R,G,B [TOLERANCE]
        prints the first and last y on screen column X, between Y_FROM and Y_TO, whose pixel is
        within TOLERANCE of the colour (default 8); exits 1 when no pixel is.
    e2e.py row-run Y X_FROM X_TO R,G,B [TOLERANCE]
        the same along screen row Y.
    e2e.py sharpness ONE TWO X Y WIDTH HEIGHT
        compares the picture at X, Y (WIDTH x HEIGHT) of screenshot ONE with the same picture
        in TWO, taken at twice the scale; exits 1 when TWO's is blurred or blocky, that is a
        small bitmap enlarged rather than a drawing made at the new size.
"""

import re
import subprocess
import sys
import time


class Failure(Exception):
    """Something the test waited for did not happen; the message says what it saw."""


def run(args, timeout=10, check=True):
    try:
        result = subprocess.run(args, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(args)} did not finish within {timeout} s") from None
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({result.returncode}): "
                      f"{result.stderr.decode(errors='replace').strip()}")
    return result


def log(message):
    stamp = time.strftime("%H:%M:%S") + f".{int(time.time() * 1000) % 1000:03d}"
    print(f"[{stamp}] {message}", flush=True)


class Image:
    """A screenshot as packed RGB bytes."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        x, y = int(x), int(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure(f"pixel {x},{y} lies outside the {self.width}x{self.height} screen")
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def parse_ppm(blob):
    """Reads a binary (P6) PPM with 8-bit samples; comments in the header are allowed."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while blob[pos:pos + 1].isspace():
            pos += 1
        if blob[pos:pos + 1] == b"#":
            pos = blob.index(b"\n", pos) + 1
            continue
        start = pos
        while not blob[pos:pos + 1].isspace():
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


def screenshot():
    return parse_ppm(run(["import", "-window", "root", "-depth", "8", "ppm:-"], timeout=30).stdout)


def save_screenshot(path, window=None):
    run(["import", "-window", window or "root", path], timeout=30)
    return path


def title_regex(title):
    return "^" + re.escape(title) + "$"


def find_windows(title):
    """Ids of the mapped windows titled exactly `title`."""
    result = run(["xdotool", "search", "--onlyvisible", "--name", title_regex(title)], check=False)
    return [line for line in result.stdout.decode().split() if line]


def window_list():
    """Every mapped window of a program with its title and geometry, for failure messages."""
    lines = []
    result = run(["xdotool", "search", "--onlyvisible", "--name", ""], check=False)
    for wid in result.stdout.decode().split():
        name = run(["xdotool", "getwindowname", wid], check=False).stdout.decode().strip("\n")
        if not name and b"= " not in run(["xprop", "-id", wid, "_NET_WM_PID"], check=False).stdout:
            continue  # a part of the window manager's frame
        try:
            x, y, w, h = geometry(wid)
            lines.append(f"  {wid} {w}x{h}+{x}+{y} '{name}'")
        except Failure:
            lines.append(f"  {wid} '{name}'")
    return "\n".join(lines) or "  (none)"


def wait_window(title, timeout=10.0, absent_ok=False):
    """Polls every 100 ms for a window titled `title`; returns its id (None if absent_ok)."""
    deadline = time.monotonic() + timeout
    while True:
        ids = find_windows(title)
        if ids:
            return ids[0]
        if time.monotonic() >= deadline:
            if absent_ok:
                return None
            raise Failure(f"no window titled '{title}' within {timeout} s; mapped windows:\n"
                          + window_list())
        time.sleep(0.1)


def is_mapped(wid):
    result = run(["xwininfo", "-id", str(wid)], check=False)
    return result.returncode == 0 and b"Map State: IsViewable" in result.stdout


def wait_gone(wid, timeout=10.0):
    deadline = time.monotonic() + timeout
    while is_mapped(wid):
        if time.monotonic() >= deadline:
            raise Failure(f"window {wid} still shown after {timeout} s; mapped windows:\n"
                          + window_list())
        time.sleep(0.1)


def geometry(wid):
    """Client area of the window: absolute x, y, then width, height."""
    result = run(["xwininfo", "-id", str(wid)], check=False)
    text = result.stdout.decode()
    values = {}
    for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                         ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                         ("w", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)")):
        match = re.search(pattern, text)
        if not match:
            raise Failure(f"xwininfo knows no window {wid}")
        values[key] = int(match.group(1))
    return values["x"], values["y"], values["w"], values["h"]


def activate(wid):
    run(["timeout", "5", "xdotool", "windowactivate", "--sync", str(wid)], check=False)


def key(wid, *keys):
    activate(wid)
    run(["xdotool", "key", "--clearmodifiers", *keys])


def type_text(wid, text):
    activate(wid)
    run(["xdotool", "type", "--clearmodifiers", "--delay", "30", text], timeout=30)


def answer(wid, keyname, timeout=5.0):
    """Answers the box with a key and waits until it has gone. A key typed before the box could
    take it is typed again, but only while the box is still shown."""
    for attempt in range(3):
        key(wid, keyname)
        try:
            wait_gone(wid, timeout)
            return
        except Failure:
            log(f"box {wid} still open after '{keyname}' (attempt {attempt + 1})")
    raise Failure(f"box {wid} does not close on '{keyname}'; mapped windows:\n" + window_list())


def pointer():
    text = run(["xdotool", "getmouselocation"]).stdout.decode()
    found = re.search(r"x:(-?\d+) y:(-?\d+)", text)
    if not found:
        raise Failure(f"xdotool cannot tell where the pointer is: {text!r}")
    return int(found.group(1)), int(found.group(2))


def move_pointer(x, y, timeout=5.0):
    """Moves the pointer and waits until the server has it there. (xdotool's own --sync waits
    for ever when the pointer is there already.)"""
    target = (int(x), int(y))
    run(["xdotool", "mousemove", str(target[0]), str(target[1])])
    deadline = time.monotonic() + timeout
    while pointer() != target:
        if time.monotonic() >= deadline:
            raise Failure(f"the pointer does not reach {target}: it is at {pointer()}")
        time.sleep(0.02)


def click(x, y):
    move_pointer(x, y)
    run(["xdotool", "click", "1"])


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def colour_run(image, points, colour, tolerance):
    """First and last of `points` (index along the scan) whose pixel is near `colour`."""
    hits = [i for i, (x, y) in points if near(image.pixel(x, y), colour, tolerance)]
    return (hits[0], hits[-1]) if hits else None


def load_picture(path):
    return parse_ppm(run(["convert", path, "-depth", "8", "ppm:-"], timeout=30).stdout)


def sharpness(one, two, x, y, width, height):
    """(edge ratio, blockiness) of the picture at x, y in `one` against the same in `two`.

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


def main(argv):
    if len(argv) == 7 and argv[0] == "sharpness":
        ratio, blockiness = sharpness(load_picture(argv[1]), load_picture(argv[2]),
                                      *(int(v) for v in argv[3:]))
        print(f"edge ratio {ratio:.2f}, blockiness {blockiness:.2f}")
        return 0 if ratio >= 0.8 and blockiness <= 0.4 else 1
    if len(argv) >= 5 and argv[0] in ("column-run", "row-run"):
        fixed, start, end = int(argv[1]), int(argv[2]), int(argv[3])
        colour = tuple(int(v) for v in argv[4].split(","))
        tolerance = int(argv[5]) if len(argv) > 5 else 8
        if argv[0] == "column-run":
            points = [(i, (fixed, i)) for i in range(start, end + 1)]
        else:
            points = [(i, (i, fixed)) for i in range(start, end + 1)]
        found = colour_run(screenshot(), points, colour, tolerance)
        if not found:
            return 1
        print(*found)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
