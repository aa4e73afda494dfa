#!/usr/bin/env bash
# The real main window under a window manager: it maps centred by its outer size, keeps the
# twips layout at 96 DPI, cannot be maximized or resized, and every way of closing it asks
# "Give up" first: No keeps the game running, Yes ends it with status 0 and nothing left over.
# Usage (through xsession.sh): test_mainwindow.sh BINARY OUTDIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=$1
e2e_init "$2"
e2e_py() { python3 "$E2E_DIR/e2e.py" "$@"; }

# The client area in twips at 15 twips per pixel: 9315 x 5265 below the menu bar.
client_width=621
board_height=351

e2e_start_game "$binary" mainwindow
main=$(e2e_wait_window "$E2E_MAIN_TITLE" 30) || e2e_fail "the main window did not appear"
e2e_log "main window $main"

# Centred by the outer size, decorations included. The window centres itself again once it
# knows its decorations, so wait until the place settles.
read -r screen_w screen_h < <(e2e_screen_size)
e2e_wait_centred "$main" 1 || e2e_fail "not centred by its outer size on ${screen_w}x$screen_h: client" \
    "${w:-?}x${h:-?}+${x:-?}+${y:-?}, frame extents '${fl:-} ${fr:-} ${ft:-} ${fb:-}'"
outer_x=$((x - fl)) outer_y=$((y - ft)) outer_w=$((w + fl + fr)) outer_h=$((h + ft + fb))
e2e_log "outer ${outer_w}x$outer_h at $outer_x,$outer_y on ${screen_w}x$screen_h: centred"

# 621 x (351 + menu bar) pixels at 96 DPI.
menu_bar=$((h - board_height))
[[ $w -eq $client_width ]] || e2e_fail "client width $w, expected $client_width"
((menu_bar >= 12 && menu_bar <= 40)) ||
    e2e_fail "client height $h leaves $menu_bar px for the menu bar above the 351 px board"

# The board frame starts right below the menu bar: the teal grid line Line1 (frame x 2280,
# y 360 to 3600 twips, frame at client 120, 0) is where the twips put it.
line_x=$((x + 8 + 152))
run=$(e2e_py column-run "$line_x" "$y" $((y + h - 1)) 0,128,128) ||
    e2e_fail "no teal grid line on screen column $line_x"
read -r top bottom <<<"$run"
mid=$(((top + bottom) / 2 - y))
expected=$((menu_bar + (24 + 240) / 2))
((mid >= expected - 2 && mid <= expected + 2)) ||
    e2e_fail "Line1 runs from client y $((top - y)) to $((bottom - y)): its middle $mid, expected $expected"
run=$(e2e_py row-run $((y + menu_bar + 60)) $((x + 100)) $((x + 220)) 0,128,128) ||
    e2e_fail "no teal grid line on screen row $((y + menu_bar + 60))"
read -r left right <<<"$run"
mid2=$((left + right - 2 * x))
((mid2 >= 2 * 160 - 3 && mid2 <= 2 * 160 + 3)) ||
    e2e_fail "Line1 is $((left - x)) to $((right - x)) wide at client x, expected around 160"
e2e_log "client ${w}x$h: menu bar $menu_bar px, Line1 where its twips put it"

shot=$(e2e_screenshot mainwindow-96dpi)
import -window "$main" "$E2E_OUT/mainwindow-96dpi-window.png" 2>/dev/null
e2e_log "screenshot $shot"

# Fixed size, and no maximizing: the window manager offers neither action and refuses both.
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_CLOSE* && $actions == *_NET_WM_ACTION_MINIMIZE* ]] ||
    e2e_fail "allowed actions lack close or minimize: $actions"
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    [[ $actions != *"$action"* ]] || e2e_fail "the window manager allows $action: $actions"
done
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
if ! grep -q "minimum size: $w by $h" <<<"$hints" || ! grep -q "maximum size: $w by $h" <<<"$hints"; then
    e2e_fail "size hints do not fix the size at ${w}x$h: $hints"
fi
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
# Openbox maximizes on a double click on the title bar.
e2e_pointer $((x + w / 2)) $((y - ft / 2)) || e2e_fail "the pointer does not reach the title bar"
xdotool click --repeat 2 --delay 80 1
sleep 0.5
read -r _ _ w2 h2 < <(e2e_geometry "$main")
[[ "$w2 $h2" == "$w $h" ]] || e2e_fail "maximizing changed the client area from ${w}x$h to ${w2}x$h2"
[[ $(xprop -id "$main" _NET_WM_STATE) != *MAXIMIZED* ]] || e2e_fail "the window is maximized"
xdotool mousemove 5 5

# ask_and_answer HOW KEY COMMAND...: COMMAND asks to close the window; "Give up" must show
# and take KEY.
ask_and_answer() {
    local how=$1 key=$2 box
    shift 2
    "$@"
    box=$(e2e_wait_window "Give up" 10) || e2e_fail "$how showed no window titled 'Give up'"
    e2e_answer "$box" "$key" || e2e_fail "the 'Give up' box after $how does not take '$key'"
}

still_running() {
    sleep 0.5
    e2e_running "$E2E_GAME_PID" || e2e_fail "the game ended after No to 'Give up' ($1)"
    e2e_is_mapped "$main" || e2e_fail "the main window went away after No to 'Give up' ($1)"
    [[ -z $(e2e_find_windows "Give up") ]] || e2e_fail "a second 'Give up' box after $1"
    e2e_log "No after $1: still running"
}

ctrl_x_in_status_box() {
    e2e_click "$main" 200 $((menu_bar + 320)) && e2e_keys "$main" ctrl+x
}
# The Quit button: client 7560, 3240 twips, 1095 x 375.
quit_button() {
    e2e_click "$main" $((504 + 36)) $((menu_bar + 216 + 12)) && xdotool mousemove 5 5
}

ask_and_answer "wmctrl -c" n wmctrl -i -c "$main"
still_running "wmctrl -c"
ask_and_answer "Alt+F4" n e2e_keys "$main" alt+F4
still_running "Alt+F4"
ask_and_answer "Ctrl+X" alt+n e2e_keys "$main" ctrl+x
still_running "Ctrl+X"
# The status box claims Ctrl+X for cutting text; Exit must still win there. Return answers
# the default button, which is No.
ask_and_answer "Ctrl+X in the status box" Return ctrl_x_in_status_box
still_running "Ctrl+X in the status box"

# Answered Yes, the game ends with status 0.
ask_and_answer "the Quit button" y quit_button
e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the game still runs 10 s after Yes to 'Give up'"
[[ $E2E_EXIT_STATUS -eq 0 ]] || e2e_fail "the game ended with status $E2E_EXIT_STATUS after Yes, expected 0"
left=$(e2e_processes_of "$binary")
[[ -z $left ]] || e2e_fail "processes of the game left running: $left"
[[ -z $(e2e_find_windows "$E2E_MAIN_TITLE") ]] || e2e_fail "the main window is still shown after the end"
e2e_expect_silent_game
e2e_log "Yes: the game ended with status 0, nothing left, nothing printed"
echo "PASS"
