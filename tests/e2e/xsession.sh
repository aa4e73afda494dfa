#!/usr/bin/env bash
# Runs one end-to-end script inside a private X session, so that it sees a desktop of its own:
# a fresh Xvfb screen with openbox managing it, a home and runtime folder nobody else uses, and an
# empty working folder as the current directory (the game keeps "record.dat" there).
#
# Usage: xsession.sh SCRIPT BINARY OUTDIR
# The script runs as `bash SCRIPT BINARY OUTDIR` with DISPLAY exported and absolute paths; its exit
# status is ours. Everything started here is ended on the way out, also after a failure.
set -uo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 SCRIPT BINARY OUTDIR" >&2
    exit 2
fi
script=$(realpath -e "$1") || exit 2
binary=$(realpath -e "$2") || exit 2
outdir=$(realpath -m "$3")

for tool in Xvfb openbox wmctrl xdotool xwininfo xprop import python3 setsid; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (make deps-test installs it)" >&2
        exit 1
    fi
done

mkdir -p "$outdir" || exit 1
session=$(mktemp -d -t zv-e2e.XXXXXX) || exit 1
mkdir -p "$session/home" "$session/runtime" "$session/work"
chmod 700 "$session/runtime"

xvfb_pid='' wm_pid='' script_pid=''

# Stops a process we started: politely first, then for certain; a negative id is a group.
stop() {
    local target=$1 id=${1#-}
    [[ -n $id ]] || return 0
    kill -TERM -- "$target" 2>/dev/null || return 0
    for _ in $(seq 30); do
        kill -0 -- "$target" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "$target" 2>/dev/null
    wait "$id" 2>/dev/null
    return 0
}

cleanup() {
    # The script leads its own process group, so the games it started go with it.
    [[ -n $script_pid ]] && stop "-$script_pid"
    [[ -n $wm_pid ]] && stop "$wm_pid"
    [[ -n $xvfb_pid ]] && stop "$xvfb_pid"
    rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$session/display" >"$outdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $session/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s $session/display ]]; then
    echo "FAIL: Xvfb did not start; its log:" >&2
    cat "$outdir/xvfb.log" >&2
    exit 1
fi

# The game sees a plain desktop: no session manager, no Wayland, no scaling from outside.
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE XDG_CONFIG_HOME \
    XDG_DATA_HOME XDG_CACHE_HOME
DISPLAY=":$(head -n 1 "$session/display")"
export DISPLAY
export HOME=$session/home XDG_RUNTIME_DIR=$session/runtime QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1

openbox --sm-disable >"$outdir/openbox.log" 2>&1 &
wm_pid=$!
managed=0
for _ in $(seq 100); do
    if wmctrl -m >/dev/null 2>&1; then
        managed=1
        break
    fi
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ $managed -ne 1 ]]; then
    echo "FAIL: openbox does not manage the display $DISPLAY; its log:" >&2
    cat "$outdir/openbox.log" >&2
    exit 1
fi

echo "X session $DISPLAY, working folder $session/work, output $outdir"
cd "$session/work" || exit 1
setsid bash "$script" "$binary" "$outdir" &
script_pid=$!
wait "$script_pid"
status=$?
script_pid_done=$script_pid
script_pid=
# Whatever the script left behind in its group ends here too.
kill -KILL -- "-$script_pid_done" 2>/dev/null
exit "$status"
