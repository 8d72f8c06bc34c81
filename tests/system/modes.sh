#!/usr/bin/env bash
# Every mode starts and draws, in a save folder of its own, and leaves the player's save alone,
# whether that is in the usual folder or in one that the player gave.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
saves=$XDG_DATA_HOME/perch
given=$scratch/given

for mode in exhibition demo trailer showcase workshop; do
  "$bin/perch" --mode $mode --size 180x320 --frames 10 2>"$scratch/mode.log" ||
    fail "$mode did not start"
  [[ -n $(ls "$saves/modes/$mode") ]] || fail "$mode has no save of its own"
  "$bin/perch" --mode $mode --save-dir "$given" --size 180x320 --frames 1 2>"$scratch/mode.log" ||
    fail "$mode did not start in the given folder"
  [[ -n $(ls "$given/modes/$mode") ]] || fail "$mode has no save of its own in the given folder"
done
[[ $(ls "$saves") == modes ]] || fail "a mode wrote in the player's folder"
[[ $(ls "$given") == modes ]] || fail "a mode wrote in the player's given folder"

! "$bin/perch" --mode ../.. --frames 1 2>"$scratch/mode.log" || fail "an unknown mode started"
