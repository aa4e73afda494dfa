#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the locales the tests switch to, once per build folder, as a fresh machine has none
but C:

    make_locales.py FOLDER STAMP NAME...

Each NAME (such as de_DE) becomes FOLDER/NAME.UTF-8, made by localedef beside it and moved into
place whole, so that a test finds a locale whole or not at all. Where localedef or Debian's
locale sources (the locales package) are missing, nothing is made and the build goes on: the
tests that need a locale skip and say why. The stamp is written only once every locale is
there, so a later build tries again for those that are missing.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

SOURCES = "/usr/share/i18n/locales"


def make(folder, name):
    target = os.path.join(folder, f"{name}.UTF-8")
    if os.path.isdir(target):
        return True
    aside = tempfile.mkdtemp(prefix=f".{name}-", dir=folder)
    try:
        made = os.path.join(aside, f"{name}.UTF-8")
        # -c: Debian's sources draw warnings that are no fault of the locale made.
        subprocess.run(["localedef", "-c", "-i", name, "-f", "UTF-8", made], capture_output=True, check=False)
        if not os.path.isdir(made):
            return False
        os.replace(made, target)
        return True
    finally:
        shutil.rmtree(aside, ignore_errors=True)


def main():
    folder, stamp, *names = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    if not shutil.which("localedef") or not os.path.isdir(SOURCES):
        print(f"tests: no localedef or no {SOURCES} (Debian's locales package): the locale tests will skip")
        return 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(names)) as pool:
        made = dict(zip(names, pool.map(lambda name: make(folder, name), names)))
    missing = [name for name, ok in made.items() if not ok]
    if missing:
        print(f"tests: localedef could not make {', '.join(missing)}: the tests that need them will skip")
        return 0
    with open(stamp, "w", encoding="utf-8") as out:
        out.write(" ".join(names) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
