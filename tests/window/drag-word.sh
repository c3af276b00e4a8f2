#!/usr/bin/env bash
# Starts the game for a new English player on a virtual X display (Xvfb) in a window of the
# size given (540x960 unless told), waits for the level's "Game" scene and drags "tea" over the
# ring (T, then E, then A) with real X pointer events. The game's log must show the word opened
# in the grid, and the game must exit with 0 on SIGTERM.
# Usage: drag-word.sh GAME_EXECUTABLE [WIDTHxHEIGHT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: drag-word.sh GAME_EXECUTABLE [WIDTHxHEIGHT]}"
screen="${2:-540x960}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
[[ "$screen" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "not a window size: $screen"; exit 1; }
width="${BASH_REMATCH[1]}"
height="${BASH_REMATCH[2]}"
# shellcheck source=window-common.sh
. "$here/window-common.sh"

# The ring places its letters at random; this seed puts them where the drag below expects them.
start_game --data-dir="$data_dir" --culture=en-US --seed=7 --screen="$screen" >"$out"

window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
wait_for_scene Game
# The ring and the grid fade in after the scene starts.
sleep 3

# The ring's letters with seed 7, in layout units from the layout's bottom middle, where the ring
# stands: T on top, A lower right, E lower left.
read -r -a t <<<"$(layout_point bottom 0 678)"
read -r -a a <<<"$(layout_point bottom 170 382)"
read -r -a e <<<"$(layout_point bottom -170 382)"
echo "T at ${t[*]}, E at ${e[*]}, A at ${a[*]}"

drag_tea() {
  xdotool mousemove --window "$window" "${t[0]}" "${t[1]}"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  glide "${t[0]}" "${t[1]}" "${e[0]}" "${e[1]}"
  glide "${e[0]}" "${e[1]}" "${a[0]}" "${a[1]}"
  xdotool mouseup 1
}

# A drag begun while the ring is still appearing on a slow machine is ignored; it is tried again.
repeat_until drag_tea "dragging T, E, A did not open \"tea\"" grep -q 'word "tea" opened' "$log"
grep 'word "tea" opened' "$log"

finish_game
