#!/usr/bin/env bash
# Starts the game in its main menu on a virtual X display (Xvfb) for a returning player at level
# 23, opens the background packs with the menu's button, drags the list up and down with real X
# pointer events and presses back: the game must reach "Backgrounds", log the drag, come back to
# "MainMenu" and exit with 0 on SIGTERM.
# Usage: open-backgrounds.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: open-backgrounds.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
# shellcheck source=window-common.sh
. "$here/window-common.sh"

passed_lessons menu
write_saved Common.txt languageID=en coins=40 "${lessons[@]}"
write_saved LevelEn.txt pool=8 number=23

start_game --screen=540x960 --data-dir="$data_dir" --culture=en-US --scene=MainMenu >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
wait_for_scene MainMenu
# The menu starts the game first: its buttons come once the start-up has read the saves.
sleep 3

# In the 540x960 window (y from the top): the background button in the middle, 13 % up from the
# bottom.
click_until_scene 270 835 Backgrounds "the menu's background button did not open the packs"
# The panels pop in after the scene starts.
sleep 2

# A press in the list's middle, moved up in steps, then released: the list scrolls.
drag_list() {
  xdotool mousemove --window "$window" 270 700
  xdotool mousedown 1
  for y in 660 620 580 540 500 460 420 380; do
    sleep 0.05
    xdotool mousemove --window "$window" 270 "$y"
  done
  sleep 0.1
  xdotool mouseup 1
}
repeat_until drag_list "dragging the list did not scroll it" grep -q 'UI.Backgrounds.Container: dragged to' "$log"
grep 'UI.Backgrounds.Container: dragged to' "$log"
if grep -q 'UI.Backgrounds.Container: dragged to 0 % of the list' "$log"; then
  fail "the drag left the list at its top"
fi

# The back button at the top left: the menu comes a second time.
click_until_scene 40 40 MainMenu "the packs' back button did not lead to the menu" 2
grep '^scene' "$out"

finish_game
