#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of ./test: what each CTest run skipped and why, and what failed with its first
message, read from the runs' logs (BUILD/Testing/Temporary/LastTest.log).

    test-summary.py LABEL=BUILD...

A skip is a line of a test's output that starts with SKIP (QtTest's "SKIP   :", the desktop
toolkit's and the test runner's "SKIP:", after a time stamp or not): a whole test skipped
(exit status 77) or one part of it while the rest ran. Exits 0; the runs' own statuses decide.
"""

import os
import re
import sys

BLOCK_START = re.compile(r"^\d+/\d+ Test: (.+)$")
SKIP = re.compile(r"^(?:\[[\d:.]+\] )?SKIP\s*: (.+)$")
FAIL = re.compile(r"^(?:\[[\d:.]+\] )?FAIL(?:!\s*)?\s*: ")


def read_runs(log):
    """(name, output lines, passed) for each test in a CTest log."""
    tests = []
    name, output, in_output = None, [], False
    with open(log, errors="replace") as source:
        for line in source.read().splitlines():
            start = BLOCK_START.match(line)
            if start:
                name, output, in_output = start.group(1), [], False
            elif name is None:
                continue
            elif line == "Output:":
                in_output = True
            elif line == "<end of output>":
                in_output = False
            elif in_output:
                if not line.startswith("-----"):
                    output.append(line)
            elif line.startswith("Test ") and line.endswith((".", "Passed", "Failed")) and "time" not in line:
                tests.append((name, output, line == "Test Passed."))
                name = None
    return tests


def main(arguments):
    skipped, failed = [], []
    for argument in arguments:
        label, _, build = argument.partition("=")
        log = os.path.join(build, "Testing", "Temporary", "LastTest.log")
        if not os.path.exists(log):
            print(f"{label}: no test run ({log} is missing)")
            continue
        tests = read_runs(log)
        bad = 0
        for name, output, passed in tests:
            for line in output:
                skip = SKIP.match(line)
                if skip:
                    skipped.append(f"{label}: {name}: {skip.group(1)}")
            if not passed:
                bad += 1
                message = next((line for line in output if FAIL.match(line)), None)
                if message is None:
                    message = output[-1] if output else "(no output)"
                failed.append(f"{label}: {name}: {message.strip()}")
        print(f"{label}: {len(tests)} tests, {bad} failed")
    print(f"Skipped ({len(skipped)}):" if skipped else "Skipped: none")
    for line in skipped:
        print(f"  {line}")
    print(f"Failed ({len(failed)}):" if failed else "Failed: none")
    for line in failed:
        print(f"  {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
