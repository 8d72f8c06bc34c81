# Shared by the scripts here, each of which is given the folder of the built programs.
set -euo pipefail

bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

unset PERCH_WEATHER_URL PERCH_LOCATION WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null LANG=C.UTF-8 LANGUAGE= LC_ALL=

fail() {
  echo "FAILED: $*" >&2
  tail -n 30 "$scratch"/*.log >&2 || true
  exit 1
}

# within SECONDS COMMAND...: waits for the command to succeed.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $*"
    sleep 0.2
  done
}
