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

data_dir="$(mktemp -d)"
log="$data_dir.log"
out="$data_dir.out"
trap 'rm -rf "$data_dir" "$log" "$out"' EXIT
write_saved() {
  local file="$data_dir/Saved/$1" pair
  shift
  mkdir -p "$data_dir/Saved"
  printf '\xEF\xBB\xBF' >"$file"
  for pair in "$@"; do printf '\n%s' "$pair" >>"$file"; done
}
lessons=()
for n in 1 2 3 4 5 6 7 8; do lessons+=("isTutorialLevel${n}Passed=true"); done
# The menu's lessons were taught too: a running one would take the first tap.
for name in Play DailyWord Backgrounds Tournament; do lessons+=("isTutorial${name}Passed=true"); done
write_saved Common.txt languageID=en coins=40 "${lessons[@]}" isTutorialDictionaryPassed=true \
  isTutorialDictionaryHintPassed=true
write_saved LevelEn.txt pool=8 number=23

start_game --data-dir="$data_dir" --culture=en-US --scene=MainMenu >"$out"
window="$(find_window "$game")" || fail "no window appeared"
xdotool getwindowgeometry "$window"
for _ in $(seq 1 240); do
  grep -q '^scene "MainMenu" active' "$out" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its menu was shown"
  sleep 0.5
done
grep -q '^scene "MainMenu" active' "$out" || fail "the menu did not become active"
# The menu starts the game first: its buttons come once the start-up has read the saves.
sleep 3

# Waits until the game printed the scene's activation. Usage: wait_for_scene NAME
wait_for_scene() {
  for _ in $(seq 1 40); do
    grep -q "^scene \"$1\" active" "$out" && return 0
    sleep 0.5
  done
  return 1
}

# In the 540x960 window (y from the top): the background button in the middle, 13 % up from the
# bottom.
opened=""
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" 270 835
  sleep 0.3
  xdotool click 1
  wait_for_scene Backgrounds && { opened=yes; break; }
  echo "attempt $attempt: the packs did not open yet"
done
[ -n "$opened" ] || fail "the menu's background button did not open the packs"
# The panels pop in after the scene starts.
sleep 2

# A press in the list's middle, moved up in steps, then released: the list scrolls.
dragged=""
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" 270 700
  xdotool mousedown 1
  for y in 660 620 580 540 500 460 420 380; do
    sleep 0.05
    xdotool mousemove --window "$window" 270 "$y"
  done
  sleep 0.1
  xdotool mouseup 1
  for _ in $(seq 1 10); do
    grep -q 'UI.Backgrounds.Container: dragged to' "$log" && { dragged=yes; break; }
    sleep 0.5
  done
  [ -n "$dragged" ] && break
  echo "attempt $attempt: the drag did not reach the list"
done
[ -n "$dragged" ] || fail "dragging the list did not scroll it"
grep 'UI.Backgrounds.Container: dragged to' "$log"
if grep -q 'UI.Backgrounds.Container: dragged to 0 % of the list' "$log"; then
  fail "the drag left the list at its top"
fi

# The back button at the top left.
back=""
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" 40 40
  sleep 0.3
  xdotool click 1
  for _ in $(seq 1 20); do
    [ "$(grep -c '^scene "MainMenu" active' "$out")" -ge 2 ] && { back=yes; break; }
    sleep 0.5
  done
  [ -n "$back" ] && break
  echo "attempt $attempt: back did not lead to the menu yet"
done
[ -n "$back" ] || fail "the packs' back button did not lead to the menu"
grep '^scene' "$out"

stop_game "$game"
echo "game exited with $status"
if [ "$status" -ne 0 ]; then
  echo "expected exit 0; the log:"
  cat "$log"
  exit 1
fi
