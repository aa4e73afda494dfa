#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file does not start with the project's two SPDX lines (after a #! line).

Usage: check_licence.py SOURCE_DIR
       check_licence.py --self-test
"""

import pathlib
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sources
from scratchtree import failed_cases  # noqa: E402

LINES = ("SPDX-FileCopyrightText: ", "SPDX-License-Identifier: GPL-3.0-or-later")
# Build folders and what a package build leaves are not sources; the fuzz seeds are data.
SKIPPED = ("build", "obj-", ".git", "debian", "out")
SEEDS = ("tests", "fuzz", "seeds")


def comment_of(path: pathlib.Path, first: str):
    if path.suffix in (".cpp", ".h", ".inc"):
        return "//"
    if path.suffix in (".py", ".cmake", ".sh") or path.name in ("CMakeLists.txt", "Makefile"):
        return "#"
    if first.startswith("#!") and ("sh" in first or "python" in first):
        return "#"
    return None


def check(root: pathlib.Path) -> list:
    faults = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if (not path.is_file() or path.is_symlink()
                or any(part.startswith(SKIPPED) or part == "__pycache__" for part in relative.parts[:-1])
                or relative.parts[:3] == SEEDS):
            continue
        try:
            lines = path.read_text(encoding="utf-8").splitlines()
        except UnicodeDecodeError:
            continue
        if not lines or (mark := comment_of(path, lines[0])) is None:
            continue
        head = lines[1:3] if lines[0].startswith("#!") else lines[0:2]
        if len(head) != 2 or not all(line.startswith(f"{mark} {want}") for line, want in zip(head, LINES)):
            faults.append(f"{relative.as_posix()}: does not start with the two SPDX lines")
    return faults


def self_test() -> int:
    good = "// SPDX-FileCopyrightText: 2026 The Zorvane developers\n// SPDX-License-Identifier: GPL-3.0-or-later\n"
    cases = {
        "a C++ file with both lines": ({"a/x.cpp": good + "int x;\n"}, 0),
        "a script with both lines after its #! line": (
            {"s/run": "#!/bin/sh\n# SPDX-FileCopyrightText: 2026 Them\n# SPDX-License-Identifier: GPL-3.0-or-later\n"}, 0),
        "a header without them": ({"a/x.h": "#pragma once\n"}, 1),
        "another licence": ({"a/x.cpp": good.replace("GPL-3.0-or-later", "MIT")}, 1),
        "the lines below the top": ({"t/x.py": '"""doc"""\n' + good.replace("//", "#")}, 1),
        "a build folder and a seed are not sources": (
            {"build/x.cpp": "int x;\n", "tests/fuzz/seeds/x.py": "1\n"}, 0),
    }
    failed = failed_cases(cases, check)
    print(f"{len(cases)} self-test cases, {failed} failed")
    return failed


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    if argv[1] == "--self-test":
        return 1 if self_test() else 0
    faults = check(pathlib.Path(argv[1]))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} source file(s) without the licence lines")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
