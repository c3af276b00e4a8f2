# Shared by the window tests; sourced after `here` and `game_exe` are set. Re-runs the calling
# script inside a virtual X display (Xvfb), prepares a sanitized build for it and finds the
# game's window.

if [ "${LUMETRIA_INSIDE_XVFB:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps"; exit 1; }
  done
  export LUMETRIA_INSIDE_XVFB=1
  # Room for a landscape full-HD window and a tall phone's 1080 x 2340.
  exec xvfb-run -a -s "-screen 0 2048x2400x24" "$0" "$@"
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
game_preload="$gl_libs${LD_PRELOAD:+ $LD_PRELOAD}"

# The game's HOME is a folder of the test's own, so nothing it or its libraries keep there (the
# sound server's runtime link) lands in the tester's; the calling script removes it.
game_home="$(mktemp -d)"

# Starts the game with the arguments given, its stderr into the file `log`, and sets `game` to
# its process id. Usage: start_game ARGUMENTS...
start_game() {
  HOME="$game_home" XDG_DATA_HOME="$game_home/.local/share" XDG_CONFIG_HOME="$game_home/.config" \
    LD_PRELOAD="$game_preload" "$game_exe" "$@" 2>"$log" &
  game=$!
}

# Prints the game's window once it is shown. A sanitized debug build takes a while to open its
# window, and SDL may replace the first window it maps; the window is the one still shown half a
# second later. Usage: find_window GAME_PID
find_window() {
  local game="$1" window="" found
  for _ in $(seq 1 150); do
    kill -0 "$game" 2>/dev/null || return 1
    found="$(xdotool search --onlyvisible --name Lumetria 2>/dev/null | head -1 || true)"
    if [ -n "$found" ] && [ "$found" = "$window" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1; then
      echo "$found"
      return 0
    fi
    window="$found"
    sleep 0.5
  done
  return 1
}

# Ends the game with SIGTERM and sets `status` to its exit code. Usage: stop_game GAME_PID
stop_game() {
  status=0
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" || status=$?
}

# Ends the game and the test, showing what the game printed (`out`) and logged (`log`).
# Usage: fail MESSAGE
fail() {
  echo "$1"
  stop_game "$game"
  echo "game exited with $status; its output:"
  cat "$out"
  echo "its log:"
  cat "$log"
  exit 1
}

# Clicks the window at a point (y from the top) until the game's log holds the pattern: a tap
# before the element is up on a slow machine goes nowhere, so it is tried again. Fails with the
# message after three tries. Usage: click_until_logged X Y PATTERN MESSAGE
click_until_logged() {
  local x="$1" y="$2" pattern="$3" message="$4" attempt
  for attempt in 1 2 3; do
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.3
    xdotool click 1
    for _ in $(seq 1 20); do
      grep -q "$pattern" "$log" && return 0
      sleep 0.5
    done
    echo "attempt $attempt: not yet logged: $pattern"
  done
  fail "$message"
}
