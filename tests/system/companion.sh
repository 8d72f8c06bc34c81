#!/usr/bin/env bash
# On a bus of its own: an alert that is due but cannot be taken, from a folder that has become
# read-only, waits without using the processor, and the companion still ends with the session.
source "$(dirname "$0")/common.sh"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/bus" 2>/dev/null &
bus=$!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
within 5 test -S "$scratch/bus"

pending=$scratch/save/Alerts/pending
mkdir -p "$pending"
printf '%s\0ro\0Pip\0A poem?\0tinybirdyheady\0' $(($(date +%s) - 5)) >"$pending/alert-726f"
# Files cannot be kept from root by their modes, so it gets a view of the folder that is read-only,
# as a disk that the kernel has remounted after an error is.
if ((EUID == 0)); then
  unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" && exec "$2" --save-dir="$3"' \
    - "$pending" "$bin/perch-alerts" "$scratch/save" 2>"$scratch/companion.log" &
else
  chmod a-w "$pending"
  "$bin/perch-alerts" --save-dir="$scratch/save" 2>"$scratch/companion.log" &
fi
companion=$!

# The processor time that it has used, in hundredths of a second.
used() { awk -v tick="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 100 / tick) }' "/proc/$companion/stat"; }
ended() { [[ ! -e /proc/$companion ]] || [[ $(awk '{ print $3 }' "/proc/$companion/stat") == Z ]]; }
sleep 3
! ended || fail "the companion ended with the alert still pending"
(($(used) < 30)) || fail "the companion used $(used)/100 s of processor time in 3 s"
[[ -e $pending/alert-726f ]] || fail "the alert was lost"

kill "$bus"
within 5 ended
