#!/usr/bin/env bash
# Whole games through the real window, in an empty folder: play from what the screen shows
# until a game is won, give the record holder's name, see "Congratulations" and "Best Record",
# quit through "Give up"; record.dat then holds the record line. A second run in the same
# folder shows the same record through Records (Ctrl+R).
# Usage (through xsession.sh): test_wholegame.sh BINARY OUTDIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=$1
e2e_init "$2"
name="Tester, E2E"

[[ -z $(ls -A) ]] || e2e_fail "the working folder is not empty: $(ls -A)"

# Quits through the window manager's close and "Give up", answered Yes; status 0, nothing left.
quit_game() {
    local main box
    main=$(e2e_find_windows "$E2E_MAIN_TITLE" | head -n 1)
    [[ -n $main ]] || e2e_fail "no main window to close ($1)"
    wmctrl -i -c "$main"
    box=$(e2e_wait_window "Give up" 10) || e2e_fail "closing the main window showed no 'Give up' ($1)"
    e2e_answer "$box" y || e2e_fail "'Give up' does not take Yes ($1)"
    e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the game still runs 10 s after Yes ($1)"
    [[ $E2E_EXIT_STATUS -eq 0 ]] || e2e_fail "the game ended with status $E2E_EXIT_STATUS ($1), expected 0"
    [[ -z $(e2e_processes_of "$binary") ]] || e2e_fail "game processes left running ($1)"
    e2e_expect_silent_game
    e2e_log "quit ($1): status 0"
}

today_before=$(date +%m-%d-%Y)
e2e_start_game "$binary" wholegame-first
python3 "$E2E_DIR/player.py" win "$E2E_OUT" "$name" 30 || e2e_fail "the player did not get through a won game"
quit_game "first run"
today_after=$(date +%m-%d-%Y)

[[ -f record.dat ]] || e2e_fail "no record.dat after the won game: $(ls -A)"
python3 "$E2E_DIR/player.py" check-record record.dat "$name" "$today_before" "$today_after" ||
    e2e_fail "record.dat does not hold the record line"
[[ $(ls -A) == record.dat ]] || e2e_fail "the game left more than record.dat in its folder: $(ls -A)"
cp record.dat "$E2E_OUT/record.dat"

e2e_start_game "$binary" wholegame-second
python3 "$E2E_DIR/player.py" show-record "$E2E_OUT" same || e2e_fail "Records did not show the stored record"

# Best Record has no close button of its own, but a window manager may offer one anyway:
# closing it that way must not end the game nor ask "Give up", and Records opens it again.
dialog=$(e2e_find_windows "Best Record" | head -n 1)
[[ -n $dialog ]] || e2e_fail "Best Record went away by itself"
main=$(e2e_find_windows "$E2E_MAIN_TITLE" | head -n 1)
wmctrl -i -c "$dialog"
sleep 1
[[ -z $(e2e_find_windows "Give up") ]] || e2e_fail "closing Best Record asked 'Give up'"
e2e_running "$E2E_GAME_PID" || e2e_fail "closing Best Record through the window manager ended the game"
e2e_is_mapped "$main" || e2e_fail "closing Best Record took the main window with it"
e2e_keys "$main" ctrl+r
e2e_wait_window "Best Record" 10 >/dev/null || e2e_fail "Records shows no Best Record after it was closed"
e2e_log "Best Record closed by the window manager: the game goes on, Records opens it again"

# Ok unloads the dialog, so the next Records reads the file afresh: another record shows.
python3 "$E2E_DIR/player.py" close-record || e2e_fail "Ok does not close Best Record"
cmp -s record.dat "$E2E_OUT/record.dat" || e2e_fail "the second run changed record.dat"
printf '99.75,"01-02-2003","Somebody Else"\r\n' >"$E2E_OUT/record-other.dat"
cp "$E2E_OUT/record-other.dat" record.dat
python3 "$E2E_DIR/player.py" show-record "$E2E_OUT" other ||
    e2e_fail "Best Record did not read record.dat afresh after Ok"
python3 "$E2E_DIR/player.py" close-record || e2e_fail "Ok does not close Best Record"
quit_game "second run"
# Nothing is saved on the way out.
cmp -s record.dat "$E2E_OUT/record-other.dat" || e2e_fail "quitting rewrote record.dat: $(od -c record.dat | head)"
cp "$E2E_OUT/record.dat" record.dat
echo "PASS"
