# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Text read off pictures with tesseract, many pictures to one run of it.

A test takes a Picture (a file's bytes as they are when taken) and asks for its readings as it
goes, checking them later: `Ocr.text()` gives a reading already made, or queues it and raises
Pending; `Ocr.check(fn)` keeps a check that reads so, and `Ocr.settle()` makes every queued
reading in one pass and runs the checks again until each has what it needs (a check that wants
a second way of reading only when the first missed asks for it on its next run), then fails
once with every check that failed. A wait that needs a text to know whether to go on reads it
at once with `Ocr.now()`.

A pass prepares the pictures with one ImageMagick run for each set of options and reads them
from a list of files, one tesseract for each language and page segmentation mode shared out
among a few running side by side, each of one thread: loading a language costs tesseract more
than reading a small picture does. A picture already read the same way is not read again.
"""

import hashlib
import os
import subprocess
import tempfile

from .failure import Failure


class Pending(Exception):
    """A reading asked for and not yet made."""


class Picture:
    """A picture as it was when taken, while its file is written over by the next one."""

    def __init__(self, path, blob):
        self.path = path
        self.blob = blob
        self.digest = hashlib.sha1(blob).hexdigest()


class Ocr:
    """The readings of one test, made in passes, and the checks that wait for them."""

    def __init__(self, workers=None):
        self.workers = workers or max(1, min(4, (os.cpu_count() or 1) // 2))
        self.read = {}      # (digest, options, language, mode) -> text
        self.queue = {}     # the same key -> the Picture
        self.checks = []

    def picture(self, path):
        """The picture at `path` as it is now, to be read however often the file changes."""
        with open(path, "rb") as source:
            return Picture(path, source.read())

    def want(self, picture, options, language="eng", mode="6"):
        """Queues a reading of `picture`, prepared with ImageMagick `options`, in tesseract's
        `language` and page segmentation `mode`, unless it was made before; its key."""
        key = (picture.digest, tuple(options), language, str(mode))
        if key not in self.read:
            self.queue[key] = picture
        return key

    def text(self, picture, options, language="eng", mode="6"):
        """The reading, when made; else queued, and Pending raised."""
        key = self.want(picture, options, language, mode)
        if key not in self.read:
            raise Pending()
        return self.read[key]

    def now(self, picture, options, language="eng", mode="6"):
        """The reading made at once, alone (what else is queued stays queued): for a wait that
        needs the text to know whether to go on."""
        key = self.want(picture, options, language, mode)
        if key not in self.read:
            self.run({key: self.queue.pop(key)})
        return self.read[key]

    def check(self, check):
        """Keeps `check` (a function that reads with text() and raises Failure) for settle()."""
        self.checks.append(check)

    def settle(self):
        """Reads all that is queued and runs the checks, until each has run to its end; one
        Failure with every check that failed."""
        failed = []
        while self.checks:
            queued, self.queue = self.queue, {}
            self.run(queued)
            waiting = []
            for check in self.checks:
                try:
                    check()
                except Pending:
                    waiting.append(check)
                except Failure as failure:
                    failed.append(str(failure))
            if waiting and not self.queue:
                raise Failure("a check of the screen waits for a reading it never asked for")
            self.checks = waiting
        if failed:
            raise Failure("\n".join(failed))

    def run(self, jobs):
        """Makes the readings of `jobs` (key -> Picture)."""
        if not jobs:
            return
        with tempfile.TemporaryDirectory(prefix="zv-ocr-") as scratch:
            # One picture file per digest, prepared once for each set of options it is read with.
            prepared = {}
            by_options = {}
            pictures = {key[0]: picture for key, picture in jobs.items()}
            for key in jobs:
                by_options.setdefault(key[1], set()).add(key[0])
            for number, (options, digests) in enumerate(sorted(by_options.items())):
                folder = os.path.join(scratch, str(number))
                os.mkdir(folder)
                sources = []
                for digest in sorted(digests):
                    source = os.path.join(scratch, f"{digest}.png")
                    if not os.path.exists(source):
                        with open(source, "wb") as out:
                            out.write(pictures[digest].blob)
                    sources.append(source)
                    prepared[(digest, options)] = os.path.join(folder, f"{digest}.png")
                result = subprocess.run(["mogrify", "-path", folder, *options, *sources], capture_output=True,
                                        text=True, timeout=120)
                if result.returncode != 0:
                    raise Failure(f"ImageMagick cannot prepare pictures with {' '.join(options)}: "
                                  f"{result.stderr.strip()}")
            # A tesseract run per language and mode, a long list shared out among the workers.
            by_reading = {}
            for key in sorted(jobs):
                by_reading.setdefault(key[2:], []).append(key)
            share = max(8, -(-len(jobs) // self.workers))
            runs = [(language, mode, keys[start:start + share])
                    for (language, mode), keys in sorted(by_reading.items()) for start in range(0, len(keys), share)]
            self.read_in_parallel(scratch, runs, prepared, jobs)

    def read_in_parallel(self, scratch, runs, prepared, jobs):
        """Runs tesseract over each (language, mode, keys) of `runs`, `workers` at a time."""
        waiting, running = list(enumerate(runs)), []
        try:
            while waiting or running:
                while waiting and len(running) < self.workers:
                    number, (language, mode, keys) = waiting.pop(0)
                    listing = os.path.join(scratch, f"list-{number}.txt")
                    with open(listing, "w") as out:
                        out.write("".join(prepared[(k[0], k[1])] + "\n" for k in keys))
                    process = subprocess.Popen(["tesseract", listing, "-", "-l", language, "--psm", mode],
                                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                    running.append((process, language, mode, keys))
                process, language, mode, keys = running.pop(0)
                try:
                    out, err = process.communicate(timeout=300)
                except subprocess.TimeoutExpired:
                    running.append((process, language, mode, keys))
                    raise Failure(f"tesseract did not read {len(keys)} pictures within 300 s") from None
                # A form feed stands between two pages' texts.
                pages = out.split("\f")
                if process.returncode != 0 or len(pages) != len(keys):
                    names = ", ".join(sorted({jobs[k].path for k in keys}))
                    raise Failure(f"tesseract (-l {language} --psm {mode}) failed on {names}: {err.strip()} "
                                  f"({len(pages)} pages read of {len(keys)})")
                for key, page in zip(keys, pages):
                    self.read[key] = page
        finally:
            for process, *_ in running:
                if process.poll() is None:
                    process.kill()
                process.wait()
