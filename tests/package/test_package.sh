#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree, the way the README tells players to,
# and checks what it would put on their system: the exact list of files, a binary that does not
# look for libraries in relative folders, valid desktop files, and lintian's verdict.
# Usage: test_package.sh SOURCE_DIR WORK_DIR VERSION
set -uo pipefail

source_dir=$1 work=$2 version=$3
. "$(dirname "$0")/../sourcecopy.sh"

# dh finds the overrides in debian/rules through make.
for tool in make dpkg-buildpackage dh lintian readelf desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
        exit 77
    fi
done

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

rm -rf "$work"
copy_tree "$source_dir" "$work/src"
[[ -f $work/src/debian/control ]] || { echo "FAIL: the copy of the tree has no debian/control" >&2; exit 1; }

echo "== dpkg-buildpackage -us -uc -b"
started=$SECONDS
if ! (cd "$work/src" && env -u ASAN_OPTIONS -u UBSAN_OPTIONS DEB_BUILD_OPTIONS="parallel=$(nproc) noddebs" \
    dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    echo "FAIL: dpkg-buildpackage did not finish (log: $work/build.log)" >&2
    exit 1
fi
echo "built in $((SECONDS - started)) s"
if grep -n 'CMake Warning\|Could NOT find' "$work/build.log"; then
    fail "the package build prints warnings"
fi

deb=$work/zorvane_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { echo "FAIL: no $(basename "$deb"); built: $(ls "$work")" >&2; exit 1; }
[[ $(dpkg-deb -f "$deb" Package) == zorvane ]] || fail "the package is called '$(dpkg-deb -f "$deb" Package)'"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "the package version '$(dpkg-deb -f "$deb" Version)' is not the project's $version"

# Every file the package installs, and nothing else: no build tool, test or benchmark.
id=org.zorvane.zorvane
expected=(
    ./usr/games/zorvane
    ./usr/share/applications/$id.desktop
    ./usr/share/metainfo/$id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$id.svg
    ./usr/share/man/man6/zorvane.6.gz
    ./usr/share/doc/zorvane/changelog.gz
    ./usr/share/doc/zorvane/NEWS.gz
    ./usr/share/doc/zorvane/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
expected+=("./usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg")
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [[ $actual != "$wanted" ]]; then
    fail "the package's files differ from the expected list (< expected, > packaged):"
    diff <(echo "$wanted") <(echo "$actual") >&2
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
binary=$root/usr/games/zorvane
if [[ -x $binary ]]; then
    if readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)'; then
        fail "the packaged game carries a library search path"
    fi
    "$binary" --version | grep -qx "zorvane $version" || fail "the packaged game does not say it is $version"
else
    fail "the packaged game is not executable"
fi
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate rejects the packaged entry"
# Pedantic: not even a hint.
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli has something to say about the packaged metadata"
grep -q '^StartupNotify=true$' "$root/usr/share/applications/$id.desktop" ||
    fail "the packaged entry does not say that the game answers startup notification"
for key in Name Comment Keywords; do
    [[ $(grep -c "^$key\[" "$root/usr/share/applications/$id.desktop") -ge 8 ]] ||
        fail "the packaged entry's $key is not translated into every language"
done
[[ $(grep -c '<summary xml:lang=' "$root/usr/share/metainfo/$id.metainfo.xml") -ge 8 ]] ||
    fail "the packaged metadata's summary is not translated into every language"
[[ $(dpkg-deb -f "$deb" Homepage) == https://* ]] || fail "the package names no homepage"
dpkg-deb -f "$deb" Depends | grep -qw fonts-liberation ||
    fail "the package does not depend on the font its window is drawn in"
# The menus, boxes, How to Play and the status box take the desktop's sans-serif face; with
# Liberation alone fontconfig gives them Liberation Mono.
dpkg-deb -f "$deb" Depends | grep -qw fonts-dejavu-core ||
    fail "the package does not depend on a sans-serif face for the desktop's own font"
# A software centre finds the languages only in the metadata: the translations are in the binary.
for lang in de es fr it nl pl pt_BR ru; do
    grep -q "<lang>$lang</lang>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "the packaged metadata does not list the language $lang"
done
grep -q '<update_contact>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the packaged metadata names no update contact"
zcat "$root/usr/share/doc/zorvane/NEWS.gz" | grep -q "^Zorvane '97 $version" ||
    fail "the packaged NEWS has no entry for $version"
zcat "$root/usr/share/man/man6/zorvane.6.gz" | grep -q "^\.TH ZORVANE 6 .*\"zorvane $version\"" ||
    fail "the manual page is not zorvane(6) of version $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata has no release entry for $version"

echo "== lintian"
# Lintian prints one line per tag; with --pedantic -I every tag down to the pedantic ones and
# the informational ones counts, and any fails the test.
verdict=$(lintian --pedantic -I "$deb" 2>&1)
lintian_status=$?
verdict=$(grep -v 'running with root privileges' <<<"$verdict")
# Lintian's spelling check reads every run of letters in the program, the compressed pictures and
# translations compiled into it too, where three random bytes can spell "WTh". A misspelling is
# ours only when some text we wrote holds the word; any other is dropped, said on the output.
kept=()
while IFS= read -r line; do
    if [[ $line =~ ^I:\ zorvane:\ spelling-error-in-binary\ ([^ ]+)\  ]] &&
        ! grep -rqwF --exclude-dir='build*' --exclude-dir='obj-*' --exclude-dir=.git --include='*.cpp' --include='*.h' --include='*.ts' --include='*.po' --include='*.in' \
            -- "${BASH_REMATCH[1]}" "$source_dir"; then
        echo "lintian: '${BASH_REMATCH[1]}' is in no text of ours, only in compiled-in data: $line"
        continue
    fi
    kept+=("$line")
done <<<"$verdict"
verdict=$(printf '%s\n' "${kept[@]}")
[[ -n $verdict ]] && echo "$verdict" >&2
if (( lintian_status != 0 )) || grep -qE '^[EWIPX]: ' <<<"$verdict"; then
    fail "lintian reports tags, or did not run (status $lintian_status)"
fi

if (( status == 0 )); then
    echo "PASS: $(basename "$deb") holds the expected ${#expected[@]} files and lintian --pedantic -I reports nothing"
fi
exit $status
