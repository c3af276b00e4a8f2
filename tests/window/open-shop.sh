#!/usr/bin/env bash
# Starts a returning English player's level 9 on a virtual X display (Xvfb), opens the shop with
# a real X click on the coin panel and closes it with its back button. The game's log must show
# the shop opened with its note that no store serves the game, then closed, and the game must
# exit with 0 on SIGTERM.
# Usage: open-shop.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: open-shop.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
# shellcheck source=window-common.sh
. "$here/window-common.sh"

data_dir="$(mktemp -d)"
log="$data_dir.log"
out="$data_dir.out"
trap 'rm -rf "$data_dir" "$log" "$out"' EXIT

# A save file as the game writes it: a byte-order mark and a line feed before each pair.
write_saved() {
  local file="$data_dir/Saved/$1" pair
  shift
  mkdir -p "$data_dir/Saved"
  printf '\xEF\xBB\xBF' >"$file"
  for pair in "$@"; do printf '\n%s' "$pair" >>"$file"; done
}
lessons=()
for n in 1 2 3 4 5 6 7 8; do lessons+=("isTutorialLevel${n}Passed=true"); done
write_saved Common.txt languageID=en coins=40 "${lessons[@]}" isTutorialDictionaryPassed=true \
  isTutorialDictionaryHintPassed=true
write_saved LevelEn.txt pool=8 number=9

start_game --data-dir="$data_dir" --culture=en-US --scene=Game >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
for _ in $(seq 1 240); do
  grep -q '^scene "Game" active' "$out" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its level was shown"
  sleep 0.5
done
grep -q '^scene "Game" active' "$out" || fail "the level's scene did not become active"
# The coin panel slides in after the scene starts.
sleep 3

# In the 540x960 window (y from the top): the coin panel at the top right, the shop's back button
# at the top left.
click_until_logged 460 40 'UI.Shop.ShopScreen: opened' "clicking the coin panel did not open the shop"
grep 'UI.Shop.ShopScreen: opened' "$log"
grep -q 'UI.Shop.ShopScreen: opened with 1 tiles, the store not available' "$log" ||
  fail "the shop opened without its note that no store serves the game"
# The back button slides in with the shop.
sleep 1
click_until_logged 40 40 'UI.Shop.ShopScreen: closed' "clicking the shop's back button did not close it"
grep 'UI.Shop.ShopScreen: closed' "$log"

stop_game "$game"
echo "game exited with $status"
if [ "$status" -ne 0 ]; then
  echo "expected exit 0; the log:"
  cat "$log"
  exit 1
fi
