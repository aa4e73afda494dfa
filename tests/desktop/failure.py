"""The one exception of the toolkit, and its log line."""

import time


class Failure(Exception):
    """Something the test waited for did not happen; the message says what it saw."""


def log(message):
    now = time.time()
    stamp = time.strftime("%H:%M:%S", time.localtime(now)) + f".{int(now * 1000) % 1000:03d}"
    print(f"[{stamp}] {message}", flush=True)
