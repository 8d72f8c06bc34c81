#!/usr/bin/env bash
# What an installed game shows of itself outside the game passes its validators, in every language.
source "$(dirname "$0")/common.sh"
root=$scratch/root
DESTDIR=$root cmake --install "$bin/.." --prefix /usr >"$scratch/install.log" ||
  fail "it does not install"

entries=("$root/usr/share/applications/perch.desktop")
entries+=("$(find "$root" -name perch-alerts.desktop)")
metainfo=$root/usr/share/metainfo/game.perch.perch.metainfo.xml
desktop-file-validate "${entries[@]}" >"$scratch/desktop.log" 2>&1 || fail "a desktop entry is invalid"
appstreamcli validate --no-net "$metainfo" >"$scratch/metainfo.log" 2>&1 ||
  fail "the metainfo is invalid"

for code in fr it de es zh_CN zh_TW ko ja; do
  for entry in "${entries[@]}"; do
    grep -q "^Name\[$code\]=" "$entry" && grep -q "^Comment\[$code\]=" "$entry" ||
      fail "$(basename "$entry") lacks $code"
  done
  [[ $(grep -c "xml:lang=\"$code\"" "$metainfo") -ge 4 ]] || fail "the metainfo lacks $code"
done
