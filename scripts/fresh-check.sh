#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's commands from a fresh clone of this checkout's HEAD on a fresh minimal
# Debian 12 (debootstrap --variant=minbase, git and sudo added), the way a new contributor
# meets them, and says how long each took:
#
#   root    env -i HOME=<fresh> PATH=/usr/local/bin:/usr/bin:/bin ./test, as root, no session bus
#   user    ./test as a plain user with passwordless sudo, on a system without /tmp/.ICE-unix
#           or /tmp/.X11-unix (a chroot has its own /tmp)
#   run     ./run as root, timed from the start to the game's window on an Xvfb of this host
#   package the Debian package built in one fresh system and installed with its Depends alone
#           (no Recommends) in another, where the window's faces and the fit of every text are
#           measured on the fonts that brings (tst_desktopfont, tst_translatedfit)
#
#   sudo scripts/fresh-check.sh [--keep] [--work FOLDER] [root] [user] [run] [package]
#   (all four by default)
#
# Needs root, debootstrap and the network (Debian's mirror); "run" also needs Xvfb and xdotool
# on this host. Each case runs in a copy of the bootstrapped system of its own, inside a
# private mount namespace, so its mounts (/proc, /dev, /dev/pts, /dev/shm, /sys) go away with
# it whatever happens. Not part of ./test: it takes about as long as three ./test runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
keep=0
work=
cases=()
while [ $# -gt 0 ]; do
    case $1 in
        --keep) keep=1 ;;
        --work) work=$2; shift ;;
        root|user|run|package) cases+=("$1") ;;
        *) echo "usage: $0 [--keep] [--work FOLDER] [root] [user] [run] [package]" >&2; exit 2 ;;
    esac
    shift
done
[ ${#cases[@]} -gt 0 ] || cases=(root user run package)
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-check: needs root (debootstrap, chroot, mounts)" >&2
    exit 2
fi
command -v debootstrap >/dev/null || apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends debootstrap
work=${work:-$(mktemp -d /var/tmp/zv-fresh.XXXXXX)}
mkdir -p "$work"
commit=$(git -C "$here" rev-parse HEAD)
echo "fresh-check: commit $commit, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), in $work"

base=$work/base
if [ ! -x "$base/usr/bin/git" ] || [ ! -x "$base/usr/bin/sudo" ]; then
    rm -rf "$base"
    echo "fresh-check: bootstrapping Debian 12 (minbase) in $base"
    # The mirror this host's own apt uses, whichever it is.
    mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
                 grep -v -e '-security' | head -n 1)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 !~ /-security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
    if [ -z "$mirror" ]; then
        echo "fresh-check: no Debian mirror found in this host's apt sources" >&2
        exit 1
    fi
    debootstrap --variant=minbase --include=git,ca-certificates,sudo bookworm "$base" \
        "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
fi

# A copy of the base system for one case, with a clone of the commit at $2 owned by $3, a user
# made first unless it is root.
fresh_system() {
    local root=$1 clone=$2 owner=$3
    rm -rf "$root"
    cp -a "$base" "$root"
    # What an installed system has and a bootstrapped one lacks: the name service and this
    # machine's name (sudo wants to resolve it).
    cp /etc/resolv.conf /etc/hosts "$root/etc/"
    [ "$owner" = root ] || chroot "$root" useradd --create-home --shell /bin/bash "$owner"
    git clone -q --no-hardlinks "$here" "$root$clone"
    git -C "$root$clone" checkout -q "$commit"
    chroot "$root" chown -R "$owner:" "$clone"
}

# Runs a command in the system at $1, in a mount namespace of its own.
in_system() {
    local root=$1
    shift
    unshare --mount --propagation private -- sh -c '
        root=$1; shift
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
        mount --rbind /sys "$root/sys"
        exec chroot "$root" "$@"' sh "$root" "$@"
}

results=()
failed=0
load() { cut -d' ' -f1 /proc/loadavg; }
check_root() {
    local root=$work/root
    fresh_system "$root" /root/zorvane root
    local load
    load=$(load)
    echo "fresh-check: root: env -i ... ./test (log $work/root.log)"
    local started=$SECONDS status=0
    in_system "$root" sh -c 'home=$(mktemp -d) && cd /root/zorvane &&
        exec env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin ./test' >"$work/root.log" 2>&1 || status=$?
    results+=("root: ./test exit $status in $((SECONDS - started)) s, packages included; load from $load to $(load)")
    [ $status -eq 0 ] || failed=1
}

check_user() {
    local root=$work/user
    fresh_system "$root" /home/player/zorvane player
    echo 'player ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/player"
    chmod 0440 "$root/etc/sudoers.d/player"
    rm -rf "$root/tmp/.ICE-unix" "$root/tmp/.X11-unix"
    local load
    load=$(load)
    echo "fresh-check: user: ./test as player, no /tmp/.ICE-unix (log $work/user.log)"
    local started=$SECONDS status=0
    in_system "$root" runuser -u player -- env -i HOME=/home/player PATH=/usr/local/bin:/usr/bin:/bin \
        sh -c 'cd ~/zorvane && ./test' >"$work/user.log" 2>&1 || status=$?
    results+=("user: ./test exit $status in $((SECONDS - started)) s, packages included; load from $load to $(load)")
    [ $status -eq 0 ] || failed=1
}

check_run() {
    local root=$work/run
    fresh_system "$root" /root/zorvane root
    # The chroot shares this host's network namespace and so its X server's abstract socket.
    rm -f "$work/xvfb.display"  # the wait below must not see an earlier run's number
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.display" 2>"$work/xvfb.log" &
    local xvfb=$!
    local waited=0
    until [ -s "$work/xvfb.display" ] || [ $waited -ge 600 ]; do sleep 0.1; waited=$((waited + 1)); done
    if [ ! -s "$work/xvfb.display" ]; then
        echo "fresh-check: run: Xvfb did not start (log $work/xvfb.log)" >&2
        kill "$xvfb" 2>/dev/null || true
        results+=("run: no Xvfb")
        failed=1
        return
    fi
    local display=:$(head -n 1 "$work/xvfb.display")
    local load
    load=$(load)
    echo "fresh-check: run: ./run to the window on $display (log $work/run.log)"
    local started=$SECONDS
    in_system "$root" sh -c "cd /root/zorvane && exec env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin \
        DISPLAY=$display ./run" >"$work/run.log" 2>&1 &
    local game=$!
    local seconds= pid=
    while kill -0 "$game" 2>/dev/null; do
        pid=$(DISPLAY=$display xdotool search --onlyvisible --name "Zorvane '97" getwindowpid %1 2>/dev/null || true)
        if [ -n "$pid" ]; then
            seconds=$((SECONDS - started))
            break
        fi
        sleep 0.5
    done
    # ./run ends in the game itself, one process in this host's process list.
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    if [ -n "$seconds" ]; then
        results+=("run: ./run reached the window in $seconds s, packages included; load from $load to $(load)")
    else
        results+=("run: ./run ended without a window (see $work/run.log)")
        failed=1
    fi
}

check_package() {
    local builder=$work/package-build root=$work/package
    fresh_system "$builder" /root/zorvane root
    local load
    load=$(load)
    echo "fresh-check: package: built with its Build-Depends, installed with its Depends only (log $work/package.log)"
    local started=$SECONDS status=0
    # The package, and the two tests of the faces it draws in, built against the same Qt.
    in_system "$builder" sh -c 'cd /root/zorvane && export DEBIAN_FRONTEND=noninteractive &&
        apt-get update -qq && apt-get build-dep -y -qq ./ &&
        apt-get install -y -qq --no-install-recommends python3 &&
        dpkg-buildpackage -us -uc -b &&
        cmake --preset test >/dev/null && cmake --build build --target tst_desktopfont tst_translatedfit' \
        >"$work/package.log" 2>&1 || status=$?
    if [ $status -eq 0 ]; then
        rm -rf "$root"
        cp -a "$base" "$root"
        cp /etc/resolv.conf /etc/hosts "$root/etc/"
        cp "$builder"/root/zorvane_*.deb "$root/tmp/"
        # The tests' own: their programs, Qt's test library and the translations where they
        # were built to look; nothing that draws or brings a font.
        mkdir -p "$root/opt/zv-check" "$root/root/zorvane/build/app"
        cp "$builder/root/zorvane/build/tests/tst_desktopfont" "$builder/root/zorvane/build/tests/tst_translatedfit" \
            "$root/opt/zv-check/"
        cp -L "$builder"/usr/lib/*/libQt6Test.so.6 "$root/opt/zv-check/"
        cp "$builder"/root/zorvane/build/app/*.qm "$root/root/zorvane/build/app/"
        in_system "$root" sh -c 'export DEBIAN_FRONTEND=noninteractive && apt-get update -qq &&
            apt-get install -y -qq --no-install-recommends /tmp/zorvane_*.deb &&
            echo "fonts: $(ls /usr/share/fonts/truetype | tr "\n" " ")" &&
            cd /tmp && env -i HOME=/tmp PATH=/usr/bin:/bin LD_LIBRARY_PATH=/opt/zv-check QT_QPA_PLATFORM=offscreen \
                sh -c "/opt/zv-check/tst_desktopfont && /opt/zv-check/tst_translatedfit"' \
            >>"$work/package.log" 2>&1 || status=$?
    fi
    results+=("package: built, installed with its Depends and measured, exit $status in $((SECONDS - started)) s; load from $load to $(load)")
    [ $status -eq 0 ] || failed=1
}

for name in "${cases[@]}"; do
    "check_$name"
done
echo "fresh-check: load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores at the end"
for line in "${results[@]}"; do
    echo "fresh-check: $line"
done
if [ $keep -eq 0 ] && [ $failed -eq 0 ]; then
    rm -rf "$work/root" "$work/user" "$work/run" "$work/package-build" "$work/package"
fi
exit $failed
