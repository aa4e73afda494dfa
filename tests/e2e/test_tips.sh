#!/usr/bin/env bash
# Hover tips on a real desktop: resting the pointer on New Game brings a pale-yellow tip just
# below and right of the pointer, the main window stays the active one, leaving the button
# hides the tip, and a board cell gets none.
# Usage (through xsession.sh): test_tips.sh BINARY OUTDIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$2"

# Generous for a loaded machine: the engine looks once a second while no tip shows.
TIP_SECONDS=5

# The game's mapped windows outside the window manager's care (the tip is one), as
# "id x y width height". The window manager keeps windows of that kind too, so they are told
# apart by the game's process id.
unmanaged_windows() {
    local id info
    for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        grep -q 'Override Redirect State: yes' <<<"$info" || continue
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $E2E_GAME_PID\$" || continue
        awk -v id="$id" '
            /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print id, x, y, w, h}' <<<"$info"
    done
}

# wait_tip SECONDS: prints the first unmanaged window to appear; 1 when none did in time.
wait_tip() {
    local deadline=$((SECONDS + $1)) found
    while :; do
        found=$(unmanaged_windows | head -n 1)
        if [[ -n $found ]]; then
            echo "$found"
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# no_tip_for SECONDS: fails as soon as a tip shows within SECONDS.
no_tip_for() {
    local deadline=$((SECONDS + $1))
    while ((SECONDS < deadline)); do
        [[ -z $(unmanaged_windows) ]] || return 1
        sleep 0.1
    done
    return 0
}

# The colour of one screen pixel as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

active_window() {
    printf '%d' "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null
}

move_to() {
    e2e_pointer "$1" "$2" || e2e_fail "the pointer did not reach $1,$2"
}

e2e_start_game "$1" tips
main=$(e2e_wait_window "$E2E_MAIN_TITLE" 20) || e2e_fail "the main window did not appear"
e2e_activate "$main" || e2e_fail "the main window could not be made active"
main=$((main))

# Places on the main window from its layout in twips, scaled by the client width (9315 twips);
# the menu bar takes what the client height (5265 twips) leaves of the window.
read -r wx wy ww wh < <(e2e_geometry "$main") || e2e_fail "no geometry for the main window"
read -r newx newy menubar < <(awk -v x="$wx" -v y="$wy" -v w="$ww" -v h="$wh" 'BEGIN {
    s = w / 9315; m = h - int(5265 * s + 0.5)
    printf "%d %d %d\n", x + int((7560 + 1095 / 2) * s + 0.5), y + m + int((2760 + 375 / 2) * s + 0.5), m }')
read -r cellx celly < <(awk -v x="$wx" -v y="$wy" -v w="$ww" -v m="$menubar" 'BEGIN {
    s = w / 9315
    printf "%d %d\n", x + int((120 + 2640 + 855 / 2) * s + 0.5), y + m + int((0 + 1440 + 735 / 2) * s + 0.5) }')
read -r logox logoy < <(awk -v x="$wx" -v y="$wy" -v w="$ww" -v m="$menubar" 'BEGIN {
    s = w / 9315
    printf "%d %d\n", x + int((7200 + 1815 / 2) * s + 0.5), y + m + int((0 + 1695 / 2) * s + 0.5) }')
e2e_log "main window $main at $wx,$wy ${ww}x$wh; New Game at $newx,$newy; cell 5 at $cellx,$celly"

# Start away from the game, on the bare desktop.
move_to 5 5
no_tip_for 2 || e2e_fail "a tip showed with the pointer on the desktop"

e2e_log "resting on New Game"
move_to "$newx" "$newy"
started=$SECONDS
tip=$(wait_tip "$TIP_SECONDS") || e2e_fail "no tip within ${TIP_SECONDS}s of resting on New Game"
read -r tipid tipx tipy tipw tiph <<<"$tip"
e2e_log "tip $tipid at $tipx,$tipy ${tipw}x$tiph after $((SECONDS - started))s"
echo "screenshot: $(e2e_screenshot tip-on-new-game)"

# Just below and right of the pointer: left 2 pixels before it, top 18 pixels below it.
((tipx >= newx - 4 && tipx <= newx && tipy >= newy + 16 && tipy <= newy + 20)) ||
    e2e_fail "tip at $tipx,$tipy, expected near $((newx - 2)),$((newy + 18))"
((tipw > 10 && tipw < 300 && tiph > 5 && tiph < 60)) || e2e_fail "tip size ${tipw}x$tiph is not a tip's"
# Pale yellow inside the thin border, away from the text.
colour=$(pixel $((tipx + tipw - 2)) $((tipy + tiph - 2)))
[[ $colour == "255,255,128" ]] || e2e_fail "tip background is $colour, not 255,255,128"

active=$(active_window)
[[ $active == "$main" ]] || e2e_fail "the active window is $active, not the main window $main"

e2e_log "resting there: the tip stays"
move_to $((newx + 3)) $((newy + 2))
no_gone_deadline=$((SECONDS + 2))
while ((SECONDS < no_gone_deadline)); do
    e2e_is_mapped "$tipid" || e2e_fail "the tip went while the pointer rested on New Game"
    sleep 0.1
done

e2e_log "leaving for the logo"
move_to "$logox" "$logoy"
e2e_wait_gone "$tipid" 3 || e2e_fail "the tip did not go when the pointer left New Game"
active=$(active_window)
[[ $active == "$main" ]] || e2e_fail "after the tip the active window is $active, not $main"

e2e_log "over board cell 5"
move_to "$cellx" "$celly"
no_tip_for 3 || e2e_fail "a tip showed over a board cell"
echo "screenshot: $(e2e_screenshot no-tip-on-cell)"

e2e_log "back on New Game: the tip comes again"
move_to "$newx" "$newy"
wait_tip "$TIP_SECONDS" >/dev/null || e2e_fail "no tip on coming back to New Game"

kill "$E2E_GAME_PID" 2>/dev/null
e2e_log "PASS"
