#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what a desktop finds there: the validators'
# verdict on the menu entry and the metadata, and that every name they refer to is installed.
# Usage: test_install.sh CMAKE BUILD_DIR WORK_DIR APP_ID ICON_SIZE...
set -uo pipefail

cmake=$1 build=$2 work=$3 id=$4
shift 4
sizes=("$@")

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

rm -rf "$work"
prefix=$work/prefix
# Under the loosest umask, so that the modes below are the install's own and not the umask's.
if ! (umask 000 && "$cmake" --install "$build" --prefix "$prefix"); then
    echo "FAIL: cmake --install did not finish" >&2
    exit 1
fi

# Folders 0755, the game 0755, every other file 0644: nothing anyone may write but its owner.
while IFS= read -r -d '' path; do
    mode=$(stat -c %a "$path")
    if [[ -d $path ]]; then
        want=755
    elif [[ $path == "$prefix/bin/zorvane" ]]; then
        want=755
    else
        want=644
    fi
    [[ $mode == "$want" ]] || fail "${path#"$prefix"/} is installed with mode $mode, not $want"
done < <(find "$prefix" -print0)

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
hicolor=$share/icons/hicolor

# Value of a key in the [Desktop Entry] group (the only group the entry has).
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

# Width and height from a PNG's IHDR chunk, after checking the signature.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -N24 -v "$1" | tr -s ' \n' '  ')
    [[ ${bytes[*]:0:8} == "137 80 78 71 13 10 26 10" ]] || { echo "not-a-png"; return; }
    echo "$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))x$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))"
}

if [[ ! -f $desktop ]]; then
    fail "no desktop entry at share/applications/$id.desktop"
else
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    [[ $(entry Name) == "Zorvane '97" ]] || fail "desktop entry Name is '$(entry Name)'"
    [[ $(entry Icon) == "$id" ]] || fail "desktop entry Icon '$(entry Icon)' is not the installed icon name $id"
    [[ -n $(entry StartupWMClass) ]] || fail "desktop entry has no StartupWMClass for task bars to match"
    exec_cmd=$(entry Exec)
    exec_cmd=${exec_cmd%% *}
    [[ -x $prefix/bin/$exec_cmd ]] || fail "desktop entry Exec '$exec_cmd' is not an installed program"
fi

if [[ ! -f $metainfo ]]; then
    fail "no AppStream metadata at share/metainfo/$id.metainfo.xml"
else
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli has something to say about the metadata"
    grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metadata does not launch $id.desktop"
    grep -q "<binary>${exec_cmd:-zorvane}</binary>" "$metainfo" \
        || fail "metadata does not provide the binary the desktop entry starts"
    grep -q '@[A-Z_]*@' "$metainfo" && fail "metadata still holds an unreplaced @VARIABLE@"
fi

[[ -s $prefix/share/man/man6/zorvane.6 ]] || fail "no manual page share/man/man6/zorvane.6"
[[ -s $hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
# A symbolic icon is drawn in one colour, which the desktop replaces with its own.
symbolic=$hicolor/symbolic/apps/$id-symbolic.svg
if [[ ! -s $symbolic ]]; then
    fail "no symbolic icon"
else
    colours=$(grep -o '#[0-9a-fA-F]\{6\}\|url(#' "$symbolic" | sort -u)
    [[ $(wc -l <<<"$colours") -eq 1 && $colours != 'url(#' ]] \
        || fail "the symbolic icon is drawn in more than one colour or a gradient:" $colours
fi
for size in "${sizes[@]}"; do
    png=$hicolor/${size}x${size}/apps/$id.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon"
    elif [[ $(png_size "$png") != "${size}x${size}" ]]; then
        fail "the ${size}x${size} icon is $(png_size "$png")"
    fi
done

# An empty or relative RPATH/RUNPATH entry (empty means the current folder) makes the loader look
# for Qt in whatever folder the game is started from.
search_path_faults() {
    local entries entry
    entries=$(readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
    while IFS= read -r -d : entry; do
        [[ $entry == /* ]] || echo "'$entry'"
    done < <([[ -n $entries ]] && printf '%s:' "$entries")
}
for binary in "$build/bin/zorvane" "$prefix/bin/zorvane"; do
    if [[ ! -x $binary ]]; then
        fail "no game binary at $binary"
    elif ! readelf -d "$binary" >/dev/null; then
        fail "readelf cannot read $binary"
    else
        faults=$(search_path_faults "$binary")
        [[ -z $faults ]] || fail "$binary searches libraries in a relative or empty folder:" $faults
    fi
done

# Build tools such as the icon renderer must not end up on the user's PATH.
extra=$(find "$prefix/bin" -mindepth 1 ! -name zorvane 2>/dev/null)
[[ -z $extra ]] || fail "bin/ holds more than the game: $extra"

if (( status == 0 )); then
    echo "PASS: installed and validated under $prefix"
fi
exit $status
