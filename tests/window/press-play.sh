#!/usr/bin/env bash
# Starts the game in its main menu on a virtual X display (Xvfb) and presses Play with real X
# pointer events. The game must go on to the level's "Game" scene and exit with 0 on SIGTERM.
# Usage: press-play.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: press-play.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
# shellcheck source=window-common.sh
. "$here/window-common.sh"

start_game --screen=540x960 --data-dir="$data_dir" --culture=en-US --scene=MainMenu >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
wait_for_scene MainMenu
# The menu starts the game first: its buttons come once the start-up has read the saves.
sleep 3

# Play's centre in the 540x960 window (y from the top): the middle, 30 % up from the bottom.
click_until_scene 270 672 Game "pressing Play did not open the level"
grep '^scene' "$out"
finish_game
