#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests and runs them all; before that it builds the tests once with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them too, and fuzzes the record file
# reader. Exits non-zero on any failure or sanitizer report, and ends with a summary of the skips
# and failures of all three runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# The build set-ups are the presets of CMakePresets.json; the sanitizers' options, and which
# tests each set-up runs, are there too.
status=0
# How long each phase took, for the last lines: a slow run tells at once where its time went.
phases=()
phase_started=$SECONDS
phase_done() {
    phases+=("$1 $((SECONDS - phase_started)) s")
    phase_started=$SECONDS
}
echo "== Sanitizer build (address, undefined) and the unit and widget tests"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
phase_done "sanitizer build"
ctest --preset sanitize -j "$jobs" || status=1
phase_done "sanitizer tests"
echo "== Fuzz the record file reader (clang, libFuzzer, address, undefined)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
phase_done "fuzz build"
ctest --preset fuzz || status=1
phase_done "fuzzing"

echo "== Build and run every test"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
phase_done "full build"
ctest --preset test -j "$jobs" || status=1
phase_done "every test"

# Every run's skips with their reasons and its failures with their first message, together,
# since the three runs' own summaries are far apart in the output above.
echo "== Summary"
python3 scripts/test-summary.py "sanitizer build=build-sanitize" "fuzz=build-fuzz" "full build=build"
printf -v phase_list '%s, ' "${phases[@]}"
echo "Phases: ${phase_list%, }; $SECONDS s in all, the packages before them not counted"
if [ $status -eq 0 ]; then
    echo "./test: every test passed (skips above, if any, say why)"
else
    echo "./test: FAILED"
fi
exit $status
