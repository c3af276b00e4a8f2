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

data_dir="$(mktemp -d)"
log="$data_dir.log"
out="$data_dir.out"
trap 'rm -rf "$game_home" "$data_dir" "$log" "$out"' EXIT
start_game --data-dir="$data_dir" --culture=en-US --scene=MainMenu >"$out"

window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
# The menu starts the game first: its buttons come once the start-up has read the saves.
for _ in $(seq 1 120); do
  grep -q '^scene "MainMenu" active' "$out" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its menu was shown"
  sleep 0.5
done
sleep 3

# Play's centre in the 540x960 window (y from the top): the middle, 30 % up from the bottom.
pressed=""
# A tap before the buttons are up on a slow machine goes nowhere; try again then.
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" 270 672
  sleep 0.3
  xdotool click 1
  for _ in $(seq 1 20); do
    grep -q '^scene "Game" active' "$out" && { pressed=yes; break; }
    sleep 0.5
  done
  [ -n "$pressed" ] && break
  echo "attempt $attempt: the level did not open yet"
done
[ -n "$pressed" ] || fail "pressing Play did not open the level"
grep '^scene' "$out"

stop_game "$game"
echo "game exited with $status"
if [ "$status" -ne 0 ]; then
  echo "expected exit 0; the log:"
  cat "$log"
  exit 1
fi
