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

passed_lessons
write_saved Common.txt languageID=en coins=40 "${lessons[@]}"
write_saved LevelEn.txt pool=8 number=9

start_game --screen=540x960 --data-dir="$data_dir" --culture=en-US --scene=Game >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
wait_for_scene Game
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
finish_game
