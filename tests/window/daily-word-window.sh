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

data_dir="$(mktemp -d)"
log="$data_dir.log"
out="$data_dir.out"
trap 'rm -rf "$data_dir" "$log" "$out"' EXIT
# Level 3, as an earlier run left it: the daily word comes with it.
mkdir -p "$data_dir/Saved"
printf '\xef\xbb\xbf\npool=8\nnumber=3' >"$data_dir/Saved/LevelEn.txt"
printf '\xef\xbb\xbf\nlanguageID=en' >"$data_dir/Saved/Common.txt"
start_game --data-dir="$data_dir" --culture=en-US >"$out"

window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
for _ in $(seq 1 240); do
  grep -q '^scene "MainMenu" active' "$out" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its menu was shown"
  sleep 0.5
done
grep -q '^scene "MainMenu" active' "$out" || fail "the menu did not become active"
sleep 3

# Taps a point of the 540x960 window (y from the top) until the log says what it waits for.
# Usage: tap_until X Y TEXT WHAT
tap_until() {
  local x="$1" y="$2" text="$3" what="$4" attempt
  # A tap before the menu's views are up on a slow machine goes nowhere; try again then.
  for attempt in 1 2 3; do
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.3
    xdotool click 1
    for _ in $(seq 1 20); do
      grep -q "$text" "$log" && return 0
      sleep 0.5
    done
    echo "attempt $attempt: $what did not happen yet"
  done
  fail "$what did not happen"
}

# The daily-word button: a fifth across, 47 % up from the bottom.
tap_until 108 509 "MainMenu: the daily-word window is open" "opening the daily-word window"
# Its Close button, in the window's middle below the countdown.
tap_until 270 668 "MainMenu: the daily-word window is closed" "closing the daily-word window"
sleep 1
# Play: the middle, 30 % up from the bottom.
pressed=""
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

stop_game "$game"
echo "game exited with $status"
if [ "$status" -ne 0 ]; then
  echo "expected exit 0; the log:"
  cat "$log"
  exit 1
fi
