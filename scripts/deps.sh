#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build) or also testing (deps.sh test)
# needs. Quiet and quick when everything is there already.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs is the package's Build-Depends in debian/control, listed there alone;
# debhelper only builds the package, which the test packages below bring. Besides those: make,
# the compiler that a package build takes for granted, and the fonts the game is drawn with.
mapfile -t build_packages < <(
    sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/d;p}' debian/control |
        tr ',' '\n' | sed 's/([^)]*)//;s/|.*//;s/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper')
build_packages+=(make g++ fonts-dejavu-core fonts-liberation)
test_packages=(
    xvfb xauth xdotool x11-utils wmctrl openbox imagemagick python3 dbus-daemon dbus-bin
    desktop-file-utils appstream libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev strace
    build-essential dpkg-dev debhelper lintian
    weston xwayland qt6-wayland tesseract-ocr xfwm4
    clang libclang-rt-14-dev
    at-spi2-core gir1.2-atspi-2.0 python3-gi
    libsm-dev libice-dev
)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "These Debian packages are missing and sudo is not available: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
