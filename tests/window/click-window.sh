#!/usr/bin/env bash
# Opens the game's window on a virtual X display (Xvfb), clicks the test scene's picture twice
# with real X pointer events and ends the game with SIGTERM. The game's log must show the two
# clicks ("caption hides", "caption shows") and the game must exit with 0.
# Usage: click-window.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: click-window.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
# shellcheck source=window-common.sh
. "$here/window-common.sh"

start_game --screen=540x960 --scene=RenderTest --data-dir="$data_dir" >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
sleep 1
# The picture's centre in the 540x960 window.
for _ in 1 2; do
  xdotool mousemove --window "$window" 135 180 click 1
  sleep 0.5
done
grep "picture clicked" "$log" || true
hides="$(grep -c "picture clicked, caption hides" "$log" || true)"
shows="$(grep -c "picture clicked, caption shows" "$log" || true)"
[ "$hides" -eq 1 ] && [ "$shows" -eq 1 ] ||
  fail "expected one click that hides the caption, then one that shows it"
finish_game
