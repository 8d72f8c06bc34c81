#!/usr/bin/env bash
# On a desktop of its own: an alert appears after the game has quit, and a cancelled one does not.
[[ ${IN_SESSION:-} ]] || IN_SESSION=1 exec xvfb-run -a dbus-run-session "$0" "$@"
source "$(dirname "$0")/common.sh"

stdbuf -oL dunst -print -config /dev/null >"$scratch/desktop.log" 2>&1 &
service_is_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.Notifications | grep -q true
}
within 30 service_is_up

message=$("$bin/plan_alerts" "$scratch/save")
companions() { grep -la -- "--save-di[r]=$scratch/save" /proc/[0-9]*/cmdline 2>/dev/null | wc -l; }
companions_number() { (($(companions) == $1)); }
within 5 companions_number 1
within 60 companions_number 0

within 10 grep -qF "body: '$message'" "$scratch/desktop.log"
(($(grep -c 'summary:' "$scratch/desktop.log") == 1)) || fail "not exactly one alert was shown"
grep -q tinybirdyheady "$scratch/desktop.log" || fail "the alert has no icon"

# With no session bus the game goes on, and says so once.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$bin/plan_alerts" "$scratch/other" \
  >/dev/null 2>"$scratch/game.log"
(($(grep -c 'session bus' "$scratch/game.log") == 1)) || fail "the missing bus was not told once"
