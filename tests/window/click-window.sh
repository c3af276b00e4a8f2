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

data_dir="$(mktemp -d)"
log="$data_dir.log"
trap 'rm -rf "$game_home" "$data_dir" "$log"' EXIT
start_game --scene=RenderTest --data-dir="$data_dir"
if ! window="$(find_window "$game")"; then
  echo "no window appeared"
  stop_game "$game"
  cat "$log"
  exit 1
fi
xdotool getwindowgeometry "$window"
sleep 1
# The picture's centre in the 540x960 window.
for _ in 1 2; do
  xdotool mousemove --window "$window" 135 180 click 1
  sleep 0.5
done
stop_game "$game"
grep "picture clicked" "$log" || true
echo "game exited with $status"
hides="$(grep -c "picture clicked, caption hides" "$log" || true)"
shows="$(grep -c "picture clicked, caption shows" "$log" || true)"
if [ "$status" -ne 0 ] || [ "$hides" -ne 1 ] || [ "$shows" -ne 1 ]; then
  echo "expected exit 0 and one click that hides the caption, then one that shows it; the log:"
  cat "$log"
  exit 1
fi
