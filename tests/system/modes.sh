#!/usr/bin/env bash
# Every mode starts and draws, in a save folder of its own, and leaves the player's save alone.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
saves=$XDG_DATA_HOME/perch

for mode in exhibition demo trailer showcase workshop; do
  "$bin/perch" --mode $mode --size 180x320 --frames 10 2>"$scratch/mode.log" ||
    fail "$mode did not start"
  [[ -n $(ls "$saves/modes/$mode") ]] || fail "$mode has no save of its own"
done
[[ $(ls "$saves") == modes ]] || fail "a mode wrote in the player's folder"

"$bin/perch" --mode demo --save-dir "$scratch/given" --frames 1 2>"$scratch/mode.log"
[[ -n $(ls "$scratch/given") ]] || fail "the given folder was not used"
! "$bin/perch" --mode ../.. --frames 1 2>"$scratch/mode.log" || fail "an unknown mode started"
