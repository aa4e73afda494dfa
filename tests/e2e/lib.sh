# Helpers for the end-to-end scripts that xsession.sh runs. Source it, then call e2e_init with
# the output folder. Every wait is bounded; every failure lists the windows and keeps a screenshot.
# shellcheck shell=bash disable=SC2034

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_OUT=.
E2E_SHOTS=0
E2E_GAME_PID=
E2E_GAME_LOG=

# The game's main window caption, leading space included.
E2E_MAIN_TITLE=" Velmora Zorvane '97"

e2e_init() {
    E2E_OUT=$1
    mkdir -p "$E2E_OUT"
    # Failure pictures of an earlier run would mislead whoever looks at this one.
    rm -f "$E2E_OUT"/failure-*.png "$E2E_OUT"/player-failure-*.png
}

e2e_log() { echo "[$(date +%T.%3N)] $*"; }

# Every mapped window of a program (the window manager's own frame parts left out) with its
# id, geometry and title, and what the window manager manages.
e2e_windows() {
    local id name
    echo "--- mapped windows (id x y width height title)"
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        local geometry
        name=$(xdotool getwindowname "$id" 2>/dev/null)
        [[ -n $name ]] || xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q '= [0-9]' || continue
        geometry=$(xwininfo -id "$id" 2>/dev/null | awk '
            /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
        echo "$id $geometry '$name'"
    done
    echo "--- managed by the window manager"
    wmctrl -lpG 2>/dev/null
    echo "---"
}

# Saves the whole screen as OUTDIR/NAME.png and prints the path.
e2e_screenshot() {
    local path=$E2E_OUT/$1.png
    import -window root "$path" 2>/dev/null || echo "(screenshot $path failed)" >&2
    echo "$path"
}

e2e_fail() {
    E2E_SHOTS=$((E2E_SHOTS + 1))
    echo "FAIL: $*" >&2
    e2e_windows >&2
    echo "screenshot: $(e2e_screenshot "failure-$E2E_SHOTS")" >&2
    if [[ -n $E2E_GAME_LOG && -s $E2E_GAME_LOG ]]; then
        echo "--- the game printed ($E2E_GAME_LOG):" >&2
        tail -n 30 "$E2E_GAME_LOG" >&2
    fi
    exit 1
}

# A title as an anchored regular expression for xdotool search --name.
e2e_title_regex() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g')"
}

# Prints the ids of the mapped windows whose title is exactly TITLE.
e2e_find_windows() {
    xdotool search --onlyvisible --name "$(e2e_title_regex "$1")" 2>/dev/null
}

# e2e_wait_window TITLE [SECONDS]: prints the id of the first mapped window titled exactly
# TITLE; returns 1 if none appears in time. Polls every 100 ms.
e2e_wait_window() {
    local title=$1 seconds=${2:-10} id
    local deadline=$((SECONDS + seconds))
    while :; do
        id=$(e2e_find_windows "$title" | head -n 1)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

e2e_is_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# e2e_wait_gone ID [SECONDS]: waits until window ID is unmapped or destroyed.
e2e_wait_gone() {
    local id=$1 seconds=${2:-10}
    local deadline=$((SECONDS + seconds))
    while e2e_is_mapped "$id"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    return 0
}

# Makes ID the active window (the keyboard goes there); bounded, since a window manager may
# refuse, for instance while a modal box covers the window.
e2e_activate() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1
}

# e2e_keys ID KEY...: activates window ID and types the keys (xdotool key names, e.g. ctrl+x).
e2e_keys() {
    local id=$1
    shift
    e2e_activate "$id" || e2e_log "window $id did not become active; typing anyway"
    xdotool key --clearmodifiers "$@"
}

# e2e_answer ID KEY [SECONDS]: answers the box ID with KEY and waits until it has gone. A key
# that arrived before the box could take it is typed once more, only if the box is still there.
e2e_answer() {
    local id=$1 key=$2 seconds=${3:-5}
    local attempt
    for attempt in 1 2 3; do
        e2e_keys "$id" "$key"
        e2e_wait_gone "$id" "$seconds" && return 0
        e2e_log "box $id still open after '$key' (attempt $attempt)"
    done
    return 1
}

# Client area of window ID as "x y width height", x and y absolute on the screen.
e2e_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF}
        END {if (w == "") exit 1; print x, y, w, h}'
}

# The decorations of window ID as "left right top bottom", from _NET_FRAME_EXTENTS.
e2e_frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

# Screen size as "width height".
e2e_screen_size() {
    xdpyinfo 2>/dev/null | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p'
}

# e2e_pointer X Y: moves the pointer to screen position X, Y and waits until it is there
# (xdotool's own --sync waits for ever when the pointer is there already).
e2e_pointer() {
    local deadline=$((SECONDS + 5))
    xdotool mousemove "$1" "$2"
    until [[ $(xdotool getmouselocation 2>/dev/null) == "x:$1 y:$2 "* ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

# e2e_click ID X Y: clicks at client position X, Y of window ID.
e2e_click() {
    local geometry
    read -r -a geometry < <(e2e_geometry "$1")
    ((${#geometry[@]} == 4)) || return 1
    e2e_pointer $((geometry[0] + $2)) $((geometry[1] + $3)) || return 1
    xdotool click 1
}

# e2e_start_game BINARY NAME [VAR=VALUE...]: starts the game in the current folder with the
# extra environment; its output goes to OUTDIR/NAME.log. Sets E2E_GAME_PID and E2E_GAME_LOG.
e2e_start_game() {
    local binary=$1 name=$2
    shift 2
    E2E_GAME_LOG=$E2E_OUT/$name.log
    env "$@" "$binary" >"$E2E_GAME_LOG" 2>&1 &
    E2E_GAME_PID=$!
    e2e_log "started $name: pid $E2E_GAME_PID"
}

# Fails when the game printed anything: a warning from the game or from Qt is a fault to mend.
e2e_expect_silent_game() {
    [[ ! -s $E2E_GAME_LOG ]] || e2e_fail "the game printed to its output ($E2E_GAME_LOG)"
}

# True while process PID runs (a finished but not yet collected process does not count).
e2e_running() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z && $state != X ]]
}

# e2e_wait_exit PID [SECONDS]: waits for our child PID to end and sets E2E_EXIT_STATUS to its
# exit status; returns 1 if it still runs after SECONDS. Call it in the script's own shell, not
# in $(...): only the shell that started the game can collect its status.
E2E_EXIT_STATUS=
e2e_wait_exit() {
    local pid=$1 seconds=${2:-10}
    local deadline=$((SECONDS + seconds))
    E2E_EXIT_STATUS=
    while e2e_running "$pid"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    E2E_EXIT_STATUS=0
    wait "$pid" || E2E_EXIT_STATUS=$?
}

# Ids of the processes on this display that run BINARY (our game, not anybody else's).
e2e_processes_of() {
    local binary proc pid
    binary=$(realpath "$1")
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [[ $(readlink "$proc/exe" 2>/dev/null) == "$binary" ]] || continue
        tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" || continue
        echo "$pid"
    done
}

# e2e_wait_centred ID TOLERANCE [SECONDS]: waits until the window's outer frame (decorations
# included) stands centred on the screen, within TOLERANCE pixels of rounding, on three looks in
# a row: the window centres itself again once it knows its decorations. Leaves the last look in
# x y w h (client) and fl fr ft fb (frame extents), also when it gives up; returns 1 then.
e2e_wait_centred() {
    local id=$1 tolerance=$2 deadline=$((SECONDS + ${3:-10})) centred=0 screen_w screen_h dx dy
    read -r screen_w screen_h < <(e2e_screen_size)
    while ((SECONDS < deadline)); do
        read -r x y w h < <(e2e_geometry "$id")
        read -r fl fr ft fb < <(e2e_frame_extents "$id")
        if [[ -n ${fb:-} ]]; then
            # Twice the offset from the exact centre, so one pixel of rounding is 2.
            dx=$((2 * (x - fl) - (screen_w - w - fl - fr))) dy=$((2 * (y - ft) - (screen_h - h - ft - fb)))
            if ((dx >= -2 * tolerance && dx <= 2 * tolerance && dy >= -2 * tolerance && dy <= 2 * tolerance)); then
                centred=$((centred + 1))
                ((centred >= 3)) && return 0
            else
                centred=0
            fi
        fi
        sleep 0.1
    done
    return 1
}
