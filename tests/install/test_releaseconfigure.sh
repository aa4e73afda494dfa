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
. "$(dirname "$0")/../sourcecopy.sh"

rm -rf "$work"
copy_tree "$source_dir" "$work/src"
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
