# Shared by the window tests; sourced after `here` and `game_exe` are set (and `xvfb_screen`, the
# virtual screen's size, when the test needs another). Re-runs the calling script inside a
# virtual X display (Xvfb), prepares a sanitized build for it and finds the game's window.
# The display is the first free one from LUMETRIA_TEST_DISPLAY (99 unless set) up, so that
# tests on a shared machine can keep to numbers of their own.

if [ "${LUMETRIA_INSIDE_XVFB:-}" != 1 ]; then
  for tool in xvfb-run xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps"; exit 1; }
  done
  first_display="${LUMETRIA_TEST_DISPLAY:-99}"
  [[ "$first_display" =~ ^[0-9]+$ ]] || { echo "LUMETRIA_TEST_DISPLAY is no display number: $first_display"; exit 1; }
  export LUMETRIA_INSIDE_XVFB=1
  # Room for a landscape full-HD window and a tall phone's 1080 x 2340, unless told.
  exec xvfb-run -n "$first_display" -a -s "-screen 0 ${xvfb_screen:-2048x2400}x24" "$0" "$@"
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
# sound server's runtime link) lands in the tester's. The game's data folder, its log (`log`)
# and what it prints (`out`) are the test's own too; all of them go when the test ends.
game_home="$(mktemp -d)"
data_dir="$(mktemp -d)"
log="$data_dir.log"
out="$data_dir.out"
: >"$out"
trap '[ -z "${window_manager:-}" ] || kill "$window_manager" 2>/dev/null; rm -rf "$game_home" "$data_dir" "$log" "$out"' EXIT

# Starts a window manager (JWM, with a task bar along the bottom as a desktop has: it frames the
# game's window and takes the bar's room from the screen's usable area) and waits until it runs.
start_window_manager() {
  command -v jwm >/dev/null || { echo "jwm is missing: run scripts/deps"; exit 1; }
  HOME="$game_home" jwm -f "$here/jwmrc" >/dev/null 2>&1 &
  window_manager=$!
  for _ in $(seq 1 40); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.25
  done
  echo "the window manager did not start"
  exit 1
}

# Writes a save file as the game writes it: a byte-order mark and a line feed before each pair.
# Usage: write_saved FILE PAIR...
write_saved() {
  local file="$data_dir/Saved/$1" pair
  shift
  mkdir -p "$data_dir/Saved"
  printf '\xEF\xBB\xBF' >"$file"
  for pair in "$@"; do printf '\n%s' "$pair" >>"$file"; done
}

# The lessons a returning player has passed: every level lesson and the dictionary's, and with
# "menu" the menu's lessons too (a running lesson would take the first tap). Sets `lessons`.
# Usage: passed_lessons [menu]
passed_lessons() {
  local n name
  lessons=(isTutorialDictionaryPassed=true isTutorialDictionaryHintPassed=true)
  for n in 1 2 3 4 5 6 7 8; do lessons+=("isTutorialLevel${n}Passed=true"); done
  if [ "${1:-}" = menu ]; then
    for name in Play DailyWord Backgrounds Tournament; do lessons+=("isTutorial${name}Passed=true"); done
  fi
}

# Starts the game with the arguments given, its stderr into the file `log`, and sets `game` to
# its process id. Usage: start_game ARGUMENTS...
start_game() {
  # Its temporary and runtime folders too: the sound server's client makes one there that it
  # never removes.
  mkdir -p "$game_home/tmp" "$game_home/runtime"
  chmod 700 "$game_home/runtime"
  HOME="$game_home" XDG_DATA_HOME="$game_home/.local/share" XDG_CONFIG_HOME="$game_home/.config" \
    TMPDIR="$game_home/tmp" XDG_RUNTIME_DIR="$game_home/runtime" \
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

# Waits until the game has printed the scene's activation (COUNT times, once unless told),
# failing when the game ends first. A sanitized build on a busy machine takes a while to load a
# scene; the first scene's loading screen alone takes a few hundred frames.
# Usage: wait_for_scene NAME [COUNT]
wait_for_scene() {
  local name="$1" count="${2:-1}"
  for _ in $(seq 1 240); do
    [ "$(grep -c "^scene \"$name\" active" "$out")" -ge "$count" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before the scene \"$name\" was shown"
    sleep 0.5
  done
  fail "the scene \"$name\" did not become active"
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

# Runs the action (a command) until the check (another) succeeds: a tap or drag before the
# element is up on a slow machine goes nowhere, so it is tried again. Fails with the message
# after three tries. Usage: repeat_until ACTION MESSAGE CHECK...
repeat_until() {
  local action="$1" message="$2" attempt
  shift 2
  for attempt in 1 2 3; do
    $action
    for _ in $(seq 1 20); do
      "$@" && return 0
      sleep 0.5
    done
    echo "attempt $attempt: not yet: $message"
  done
  fail "$message"
}

# Clicks the window at a point (y from the top). Usage: click_at X Y
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
}

# Clicks at a point until the check succeeds. Usage: click_until X Y MESSAGE CHECK...
click_until() {
  local x="$1" y="$2" message="$3"
  shift 3
  repeat_until "click_at $x $y" "$message" "$@"
}

# Clicks until the game's log holds the pattern. Usage: click_until_logged X Y PATTERN MESSAGE
click_until_logged() {
  click_until "$1" "$2" "$4" grep -q "$3" "$log"
}

# True once the game has printed the scene's activation COUNT times. Usage: scene_shown NAME COUNT
scene_shown() {
  [ "$(grep -c "^scene \"$1\" active" "$out")" -ge "$2" ]
}

# Clicks until the scene has become active (COUNT times, once unless told).
# Usage: click_until_scene X Y NAME MESSAGE [COUNT]
click_until_scene() {
  click_until "$1" "$2" "$4" scene_shown "$3" "${5:-1}"
}

# A point of the layout (1080 units wide, at least 1920 high, shown scaled by the smaller of
# width / 1080 and height / 1920 and centred) in the pixels of the window of `width` x `height`:
# from the layout's bottom middle (bottom) or its top left (top), in layout units.
# Usage: layout_point bottom|top U V
layout_point() {
  awk -v from="$1" -v u="$2" -v v="$3" -v w="$width" -v h="$height" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    l = h / s > 1920 ? h / s : 1920
    if (from == "bottom") printf "%d %d", w / 2 + u * s, (h + l * s) / 2 - v * s
    else printf "%d %d", w / 2 + (u - 540) * s, (h - l * s) / 2 + v * s
  }'
}

# Moves the pointer over the window from one point to another in a few steps, as a hand would.
# Usage: glide X0 Y0 X1 Y1
glide() {
  local x0="$1" y0="$2" x1="$3" y1="$4" step
  for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * step / 6)) $((y0 + (y1 - y0) * step / 6))
    sleep 0.05
  done
  sleep 0.3
}

# Ends the game with SIGTERM: the test fails unless the game exits with 0.
finish_game() {
  stop_game "$game"
  echo "game exited with $status"
  if [ "$status" -ne 0 ]; then
    echo "expected exit 0; the log:"
    cat "$log"
    exit 1
  fi
}
