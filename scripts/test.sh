#!/usr/bin/env bash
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
echo "== Sanitizer build (address, undefined) and the unit and widget tests"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs" || status=1
echo "== Fuzz the record file reader (clang, libFuzzer, address, undefined)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz || status=1

echo "== Build and run every test"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs" || status=1

# Every run's skips with their reasons and its failures with their first message, together,
# since the three runs' own summaries are far apart in the output above.
echo "== Summary"
python3 scripts/test-summary.py "sanitizer build=build-sanitize" "fuzz=build-fuzz" "full build=build"
if [ $status -eq 0 ]; then
    echo "./test: every test passed (skips above, if any, say why)"
else
    echo "./test: FAILED"
fi
exit $status
