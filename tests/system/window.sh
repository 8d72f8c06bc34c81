#!/usr/bin/env bash
# Starts the real window, answers the bird with the mouse, and types a name on the keyboard.
[[ ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x600x24' "$0" "$@"
source "$(dirname "$0")/common.sh"

# The window is wider than the game, so every click has to allow for the bars at its sides.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  "$bin/perch" --save-dir "$scratch/save" --size 480x480 --verbose 2>"$scratch/game.log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Perch$'); }
within 60 find_window
xdotool windowfocus "$window"

click_until_asked() {
  xdotool mousemove --window "$window" 180 448 click 1
  grep -q 'Text entry begins' "$scratch/game.log"
}
within 300 click_until_asked
xdotool type 'Robinx'
xdotool key BackSpace Return
within 60 grep -q 'Setting new key name' "$scratch/game.log"

kill -TERM $game
wait $game || fail "the game did not end cleanly on SIGTERM"
grep -qa Robin "$scratch"/save/prefs.db || fail "the name was not saved"
! grep -qa Robinx "$scratch"/save/prefs.db || fail "Backspace did nothing"
