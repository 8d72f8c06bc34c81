#!/usr/bin/env bash
# Runs a playtest, and when it fails says how to play the same game again: from the project's root,
# with the sanitizers' settings that it had.
set -uo pipefail
root=$(dirname "$(readlink -f "$0")")/../..

"$@"
code=$?
if ((code != 0)); then
  program=$(realpath --relative-to="$root" "$1")
  settings=$(env | grep -E '^(LSAN|UBSAN|ASAN)_OPTIONS=' | tr '\n' ' ')
  echo "To repeat it, from the project's root: $settings$program$(printf ' %q' "${@:2}")" >&2
fi
exit "$code"
