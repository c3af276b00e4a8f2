#!/usr/bin/env bash
# Opens the game's window on a virtual X display (Xvfb), clicks the test scene's picture twice
# with real X pointer events and ends the game with SIGTERM. The game's log must show the two
# clicks ("caption hides", "caption shows") and the game must exit with 0.
# Usage: click-window.sh GAME_EXECUTABLE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_exe="${1:?usage: click-window.sh GAME_EXECUTABLE}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps"; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$game_exe" --inside
fi

# SDL loads the Mesa GL libraries and unloads them at exit, so what they keep until exit would be
# reported by a sanitized build as leaks from an unknown module. Keeping them loaded lets the leak
# check see their memory as theirs; X and SDL keep some memory until exit too.
gl_libs=""
for lib in /usr/lib/*/libGLX_mesa.so.0 /usr/lib/*/dri/swrast_dri.so; do
  [ -f "$lib" ] && gl_libs="${gl_libs:+$gl_libs }$lib"
done
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
LD_PRELOAD="$gl_libs${LD_PRELOAD:+ $LD_PRELOAD}" "$game_exe" --scene=RenderTest 2>"$log" &
game=$!
window=""
shown=""
# A sanitized debug build takes a while to open its window, and SDL may replace the first window
# it maps; the window to click is the one still shown half a second later.
for _ in $(seq 1 150); do
  kill -0 "$game" 2>/dev/null || break
  found="$(xdotool search --onlyvisible --name Lumetria 2>/dev/null | head -1 || true)"
  if [ -n "$found" ] && [ "$found" = "$window" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1; then
    shown="$found"
    break
  fi
  window="$found"
  sleep 0.5
done
window="$shown"
if [ -z "$window" ]; then
  echo "no window appeared"
  kill "$game" 2>/dev/null || true
  wait "$game" || true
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
kill -TERM "$game"
status=0
wait "$game" || status=$?
grep "picture clicked" "$log" || true
echo "game exited with $status"
hides="$(grep -c "picture clicked, caption hides" "$log" || true)"
shows="$(grep -c "picture clicked, caption shows" "$log" || true)"
if [ "$status" -ne 0 ] || [ "$hides" -ne 1 ] || [ "$shows" -ne 1 ]; then
  echo "expected exit 0 and one click that hides the caption, then one that shows it; the log:"
  cat "$log"
  exit 1
fi
