#!/usr/bin/env bash
# Whatever keeps the game from starting gives one clear message and a non-zero exit.
source "$(dirname "$0")/common.sh"
unset DISPLAY
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=$scratch
save=(--save-dir "$scratch/save" --frames 1)

refuses() {
  local message=$1
  shift
  ! env "$@" 2>"$scratch/start.log" || fail "it started with: $*"
  grep -qi -- "$message" "$scratch/start.log" || fail "no word of '$message' with: $*"
  (($(wc -l <"$scratch/start.log") <= 2)) || fail "too many words with: $*"
}

offscreen=SDL_VIDEODRIVER=offscreen
refuses 'display' "$bin/perch" "${save[@]}"
refuses 'OpenGL' SDL_VIDEODRIVER=dummy "$bin/perch" "${save[@]}"
refuses '--fly' $offscreen "$bin/perch" "${save[@]}" --fly
refuses 'window size' $offscreen "$bin/perch" "${save[@]}" --size big
refuses 'PERCH_LOCATION' $offscreen PERCH_LOCATION=91,0 "$bin/perch" "${save[@]}"
refuses '/proc/perch' $offscreen "$bin/perch" --save-dir /proc/perch
# A screenshot would take the place of the store.
refuses 'save folder' $offscreen "$bin/perch" "${save[@]}" --screenshot "$scratch/save/prefs.db"
refuses 'save folder' $offscreen "$bin/perch" "${save[@]}" --screenshot "$scratch/save/../save/x.png"
refuses 'save folder' $offscreen "$bin/perch" "${save[@]}" --mode demo --screenshot "$scratch/save/prefs.db"
# What is wrong with what the player gave, in the player's terms.
refuses 'not a whole number' "$bin/perch" --frames abc
mkdir -p "$scratch/odd/lock"
refuses 'folder named lock' $offscreen "$bin/perch" --save-dir "$scratch/odd" --frames 1
ln -s "$scratch/nowhere" "$scratch/gone"
refuses 'which is not there' $offscreen "$bin/perch" --save-dir "$scratch/gone" --frames 1
# A home that is not a whole path would put the save wherever the game was started.
(cd "$scratch" && refuses 'home folder' $offscreen HOME=home XDG_DATA_HOME= "$bin/perch" --frames 1)
[[ ! -e $scratch/home ]] || fail "a relative home was used"
mkdir "$scratch/bin" && cp "$bin/perch" "$scratch/bin"
refuses 'assets' $offscreen "$scratch/bin/perch" "${save[@]}"

# With no sound device it plays on, and says so once.
env $offscreen ALSOFT_DRIVERS=none "$bin/perch" "${save[@]}" 2>"$scratch/start.log" ||
  fail "it did not start without sound"
(($(grep -ci 'sound' "$scratch/start.log") == 1)) || fail "the missing sound was not told once"
