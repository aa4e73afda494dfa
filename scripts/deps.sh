#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build) or also testing (deps.sh test)
# needs. Quiet and quick when everything is there already.
set -euo pipefail

build_packages=(
    make cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev libxkbcommon-dev libfontconfig-dev
    fonts-dejavu-core fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
)
test_packages=(
    xvfb xauth xdotool x11-utils wmctrl openbox imagemagick python3 dbus-daemon dbus-bin
    desktop-file-utils appstream libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev strace
    build-essential dpkg-dev debhelper lintian
    weston xwayland qt6-wayland tesseract-ocr tesseract-ocr-deu tesseract-ocr-fra locales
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
