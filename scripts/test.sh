#!/usr/bin/env bash
# Builds the game and its tests and runs them all; before that it builds the tests once with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them too, and fuzzes the record file
# reader. Exits non-zero on any failure or sanitizer report, and ends with a summary of the skips
# and failures of all three runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

status=0
echo "== Sanitizer build (address, undefined) and the unit and widget tests"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DZV_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
# Any report aborts the test process, so it fails the run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The real-window tests drive the shipped binary; the unit and widget tests are what the
# sanitizers look into.
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE 'e2e|install|package' || status=1
# The reader of record.dat under libFuzzer, which wants clang: its own build folder, and a run of
# a bounded number of inputs.
echo "== Fuzz the record file reader (clang, libFuzzer, address, undefined)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_TESTING=ON -DZV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_recordfile
ctest --test-dir build-fuzz --output-on-failure -L fuzz || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== Build and run every test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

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
