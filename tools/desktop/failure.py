# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The toolkit's two exceptions, and its log line."""

import time


class Failure(Exception):
    """Something the test waited for did not happen; the message says what it saw."""


class Skip(Exception):
    """Something the test needs is missing on this machine; the message says what. The test
    then ends with the skip status (77) instead of passing or failing."""


# The exit status CTest counts as a skip (SKIP_RETURN_CODE).
SKIP_STATUS = 77


def log(message):
    now = time.time()
    stamp = time.strftime("%H:%M:%S", time.localtime(now)) + f".{int(now * 1000) % 1000:03d}"
    print(f"[{stamp}] {message}", flush=True)


def skip_part(reason):
    """A part of a test that this machine cannot run, while the rest runs: the line lands in
    ./test's summary of skips."""
    log(f"SKIP: {reason}")
