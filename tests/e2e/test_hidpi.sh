#!/usr/bin/env bash
# HiDPI: with a scale factor of 2 the window keeps its twips layout in twice as many pixels,
# still centred, and draws its pictures afresh at that size. Screenshots of both scales, with
# the piece chooser shown, land in the output folder for a look at their sharpness.
# Usage (through xsession.sh): test_hidpi.sh BINARY OUTDIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=$1
e2e_init "$2"

# measure SCALE: starts the game at SCALE, checks it is centred, shows the piece chooser, saves
# hidpi-scaleSCALE.png (the screen) and hidpi-scaleSCALE-window.png, quits; sets W and H.
measure() {
    local scale=$1 main x y w h fl fr ft fb box
    e2e_start_game "$binary" "hidpi-scale$scale" QT_SCALE_FACTOR="$scale"
    main=$(e2e_wait_window "$E2E_MAIN_TITLE" 30) || e2e_fail "no main window at scale $scale"
    # Centred in logical pixels, so up to one logical pixel (scale pixels) off.
    e2e_wait_centred "$main" "$scale" || e2e_fail "not centred at scale $scale: client" \
        "${w:-?}x${h:-?}+${x:-?}+${y:-?}, frame '${fl:-} ${fr:-} ${ft:-} ${fb:-}'"

    # New Game (client 7560, 2760 twips, 1095 x 375) brings the Ball and the Tube pictures.
    local menu=$((h / scale - 351))
    e2e_click "$main" $(((504 + 36) * scale)) $(((menu + 184 + 12) * scale)) ||
        e2e_fail "cannot click New Game at scale $scale"
    xdotool mousemove 5 5
    sleep 1
    e2e_log "scale $scale: client ${w}x$h, screenshot $(e2e_screenshot "hidpi-scale$scale")"
    import -window "$main" "$E2E_OUT/hidpi-scale$scale-window.png" 2>/dev/null

    wmctrl -i -c "$main"
    box=$(e2e_wait_window "Give up" 10) || e2e_fail "no 'Give up' at scale $scale"
    e2e_answer "$box" y || e2e_fail "'Give up' does not take Yes at scale $scale"
    e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the game still runs after Yes at scale $scale"
    [[ $E2E_EXIT_STATUS -eq 0 ]] || e2e_fail "the game ended with status $E2E_EXIT_STATUS at scale $scale"
    e2e_expect_silent_game
    W=$w H=$h
}

measure 1
w1=$W h1=$H
[[ $w1 -eq 621 ]] || e2e_fail "client width $w1 at scale 1, expected 621"
measure 2
[[ $W -eq $((2 * w1)) && $H -eq $((2 * h1)) ]] ||
    e2e_fail "client ${W}x$H at scale 2, expected exactly twice ${w1}x$h1"
e2e_log "scale 2: ${W}x$H, twice ${w1}x$h1"

# The pictures are drawn at the new size, not small bitmaps enlarged: the Ball and the Tube of
# the chooser (frame 5760, 2040 and 5760, 2760 twips, 855 x 735) and the logo (client 7200, 0,
# 1815 x 1695), a few pixels in from their edges, at client pixels of scale 1.
menu=$((h1 - 351))
for picture in "Ball 396 $((menu + 140)) 49 41" "Tube 396 $((menu + 188)) 49 41" "logo 484 $((menu + 4)) 113 105"; do
    read -r what px py pw ph <<<"$picture"
    verdict=$(python3 "$E2E_DIR/e2e.py" sharpness "$E2E_OUT/hidpi-scale1-window.png" \
        "$E2E_OUT/hidpi-scale2-window.png" "$px" "$py" "$pw" "$ph") ||
        e2e_fail "the $what at scale 2 is an enlarged bitmap (${verdict:-no verdict}); see hidpi-scale*-window.png"
    e2e_log "$what at scale 2: $verdict"
done

echo "PASS"
