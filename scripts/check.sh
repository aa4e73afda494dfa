#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The edit-build-test loop: builds only what one group of tests needs, in build/, and runs that
# group side by side. A group is a test folder's label, or a test's name:
#
#   scripts/check.sh logic              the rules' tests (tests/logic), no display
#   scripts/check.sh widgets            the windows on the offscreen platform (tests/widgets)
#   scripts/check.sh xserver cli        several groups at once
#   scripts/check.sh e2e_test_tips      one real-window test (any name ctest -R takes)
#   scripts/check.sh e2e                every real-window test
#
# Groups: logic, widgets, xserver, cli, layers, e2e. It installs nothing (./test does, once) and
# sets up build/ as ./test does when it is not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."
groups=(logic widgets xserver cli layers e2e)
if [ $# -eq 0 ]; then
    echo "usage: $0 GROUP|TEST... (groups: ${groups[*]})" >&2
    exit 2
fi
[ -f build/CMakeCache.txt ] || cmake --preset test >/dev/null

targets=()
labels=()
names=()
for wanted in "$@"; do
    if [[ " ${groups[*]} " == *" $wanted "* ]]; then
        targets+=("tests-$wanted")
        labels+=("$wanted")
    else
        # One test by name: its group is the label ctest lists for it.
        label=$(ctest --test-dir build -N -R "^$wanted\$" --show-only=json-v1 |
            python3 -c 'import json, sys
tests = json.load(sys.stdin)["tests"]
labels = [p["value"] for t in tests for p in t.get("properties", []) if p["name"] == "LABELS"]
groups = set(sys.argv[1:])
print(next((l for ls in labels for l in ls if l in groups), ""))' "${groups[@]}")
        if [ -z "$label" ]; then
            echo "check: no test or group named $wanted (groups: ${groups[*]})" >&2
            exit 2
        fi
        targets+=("tests-$label")
        names+=("$wanted")
    fi
done

cmake --build build --target "${targets[@]}" -j "$(nproc)"
selection=()
if [ ${#labels[@]} -gt 0 ]; then
    selection=(-L "^($(IFS='|'; echo "${labels[*]}"))\$")
fi
status=0
if [ ${#labels[@]} -gt 0 ]; then
    ctest --test-dir build "${selection[@]}" -j "$(nproc)" --output-on-failure || status=1
fi
if [ ${#names[@]} -gt 0 ]; then
    ctest --test-dir build -R "^($(IFS='|'; echo "${names[*]}"))\$" -j "$(nproc)" --output-on-failure || status=1
fi
exit $status
