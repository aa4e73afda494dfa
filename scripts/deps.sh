#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building (deps.sh build) or also testing (deps.sh test)
# needs. Quiet and quick when everything is there already; otherwise one line per step.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs is the package's Build-Depends in debian/control, listed there alone;
# debhelper only builds the package, which the test packages below bring. Besides those: make,
# the compiler that a package build takes for granted, and the fonts the game is drawn with.
mapfile -t build_packages < <(
    sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/d;p}' debian/control |
        tr ',' '\n' | sed 's/([^)]*)//;s/|.*//;s/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper')
# Qt's own translations are what the game's boxes show in a language it has.
build_packages+=(make g++ fonts-dejavu-core fonts-liberation qt6-translations-l10n)
test_packages=(
    xvfb xauth xdotool x11-utils wmctrl openbox imagemagick python3 dbus-daemon dbus-bin
    desktop-file-utils appstream libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev strace
    build-essential dpkg-dev debhelper lintian
    weston xwayland qt6-wayland tesseract-ocr tesseract-ocr-deu tesseract-ocr-fra locales xfwm4
    clang libclang-rt-14-dev
    at-spi2-core gir1.2-atspi-2.0 python3-gi
    libsm-dev libice-dev
    fluxbox icewm x11-xserver-utils
    # The boxes' place under GNOME's managers and KWin; KWin draws no frame without Breeze's
    # decoration, which kwin-x11 does not pull in.
    metacity mutter kwin-x11 kwin-style-breeze
)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
# Another apt at work on the machine (an unattended upgrade, a second checkout's deps.sh) holds
# the lock for a while: wait for it instead of failing.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "These Debian packages are missing and sudo is not available: ${missing[*]}" >&2
        exit 1
    fi
    started=$SECONDS
    echo "deps: ${#missing[@]} Debian packages missing: ${missing[*]}"
    echo "deps: updating the package lists"
    "${as_root[@]}" "${apt_get[@]}" update -qq
    install=(install -y -qq --no-install-recommends "${missing[@]}")
    count=$("${apt_get[@]}" -s install --no-install-recommends "${missing[@]}" | grep -c '^Inst ' || true)
    echo "deps: downloading $count packages (those and what they depend on)"
    "${as_root[@]}" "${apt_get[@]}" --download-only "${install[@]}" >/dev/null
    echo "deps: installing $count packages"
    "${as_root[@]}" "${apt_get[@]}" "${install[@]}" >/dev/null
    echo "deps: done in $((SECONDS - started)) s"
fi

# The X server and the ICE library put their sockets in these folders, which a booted system
# makes at start-up, root's with mode 1777. A container or a chroot may not have them, and one
# made by a test run as a user would be that user's, which the next run warns about.
if [ "${1:-build}" = test ]; then
    for folder in /tmp/.X11-unix /tmp/.ICE-unix; do
        if [ ! -d "$folder" ]; then
            echo "deps: making $folder as a booted system has it (root's, mode 1777)"
            if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1 \
                || ! "${as_root[@]}" install -d -m 1777 -o root -g root "$folder"; then
                echo "deps: could not make $folder; the tests that need it will be skipped" >&2
            fi
        fi
    done
fi
