#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The configure step of the game to install needs none of the test machinery: in a copy of the
# source tree without tests/, `cmake --preset release` as README gives it, and a plain configure
# with testing off, must both succeed with Python 3 ruled out (a package that asks for it fails
# the configure).
# Usage: test_releaseconfigure.sh CMAKE SOURCE_DIR WORK_DIR
set -uo pipefail

cmake=$1 source_dir=$2 work=$3

rm -rf "$work"
mkdir -p "$work/src"
# The files of the checkout, not what earlier builds left in it.
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) -ef $source_dir ]]; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$work/src"
else
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$work/src"
fi
[[ -f $work/src/CMakeLists.txt && -d $work/src/tests ]] || { echo "FAIL: the copy of the tree is incomplete" >&2; exit 1; }
rm -rf "$work/src/tests"

status=0
configure() {
    local what=$1 log=$2
    shift 2
    if ! "$cmake" "$@" -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "FAIL: $what does not configure without tests/ and Python 3 (log: $log)" >&2
        status=1
    else
        echo "ok: $what"
    fi
}
cd "$work/src" || exit 1
configure "cmake --preset release" "$work/preset.log" --preset release
[[ -f $work/src/build-release/CMakeCache.txt ]] || { echo "FAIL: the preset made no build-release/" >&2; status=1; }
configure "a plain configure with BUILD_TESTING=OFF" "$work/plain.log" -S "$work/src" -B "$work/plain" -DBUILD_TESTING=OFF
exit $status
