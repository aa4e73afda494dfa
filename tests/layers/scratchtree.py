# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The self-tests' runner of the tree checks beside it."""

import pathlib
import tempfile


def failed_cases(cases, check):
    """Writes each case's files ({name: (files, faults expected)}) into a scratch tree, runs
    `check(root)` over it, and returns how many cases found another number of faults than
    expected, each said on the output."""
    failed = 0
    for name, (files, expected) in cases.items():
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            for relative, text in files.items():
                (root / relative).parent.mkdir(parents=True, exist_ok=True)
                (root / relative).write_text(text, encoding="utf-8")
            found = check(root)
        if len(found) != expected:
            print(f"self-test '{name}': expected {expected} faults, found {len(found)}: {found}")
            failed += 1
    return failed
