#!/usr/bin/env bash
# Starts the game for a returning English player on level 3 on a virtual X display (Xvfb), opens
# the menu's daily-word window with real X pointer events (the tap also ends the menu's lesson
# on that button) and closes it with its Close button, then presses Play. The game's log must
# show the window open and then closed, the level's "Game" scene must follow, and the game must
# exit with 0 on SIGTERM.
# Usage: daily-word-window.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: daily-word-window.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
# shellcheck source=window-common.sh
. "$here/window-common.sh"

# Level 3, as an earlier run left it: the daily word comes with it.
write_saved LevelEn.txt pool=8 number=3
write_saved Common.txt languageID=en
start_game --screen=540x960 --data-dir="$data_dir" --culture=en-US >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
wait_for_scene MainMenu
sleep 3

# In the 540x960 window (y from the top): the daily-word button a fifth across, 47 % up from the
# bottom; its window's Close button in the window's middle below the countdown; Play in the
# middle, 30 % up from the bottom.
click_until_logged 108 509 "MainMenu: the daily-word window is open" "opening the daily-word window did not happen"
click_until_logged 270 668 "MainMenu: the daily-word window is closed" "closing the daily-word window did not happen"
sleep 1
click_until_scene 270 672 Game "pressing Play did not open the level"
finish_game
