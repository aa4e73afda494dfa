# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package checks: copy_tree SOURCE_DIR DEST copies the files of the
# checkout into DEST, not what earlier builds and package builds left in it (in a tree that is
# no git checkout, everything but the build folders and the packaging's leftovers).
copy_tree() {
    local source_dir=$1 dest=$2
    mkdir -p "$dest"
    if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) -ef $source_dir ]]; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
            tar --null -T - -cf -) | tar -xf - -C "$dest"
    else
        tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' \
            --exclude=./debian/.debhelper --exclude=./debian/zorvane -cf - . | tar -xf - -C "$dest"
    fi
}
