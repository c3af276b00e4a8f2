#!/usr/bin/env bash
# Opens the game on a virtual X screen of the size given (as a laptop's 1366x768), without a
# window size or with the one given, for a returning English player on level 9; with
# --decorated a window manager frames it and keeps a task bar. The whole window, its frame
# included, must be on the screen's usable part in the game's 9:16 shape: as large as that holds
# without a size, as asked when the size fits, else scaled down with one line saying so. With
# --resize the window is then resized as a player would, and the layout must follow. In the
# window, real X
# pointer events drag "aid" over the ring, which must open in the grid, press the light hint
# at the ring's left (too few coins: the shop opens), the shop's back button at the top left
# and the coin panel at the top right (the shop opens again). The window must have its icon and
# the class its desktop entry names, and the game must exit with 0 on SIGTERM.
# Usage: fit-window.sh GAME_EXECUTABLE SCREEN [--window=SIZE] [--resize=SIZE] [--decorated]
#   (sizes as WIDTHxHEIGHT)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
usage="usage: fit-window.sh GAME_EXECUTABLE SCREEN [--window=SIZE] [--resize=SIZE] [--decorated]"
game_exe="${1:?$usage}"
xvfb_screen="${2:?$usage}"
asked=""
resize=""
decorated=0
for option in "${@:3}"; do
  case "$option" in
    --window=*) asked="${option#--window=}" ;;
    --resize=*) resize="${option#--resize=}" ;;
    --decorated) decorated=1 ;;
    *) echo "$usage"; exit 1 ;;
  esac
done
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
for size in "$xvfb_screen" $asked $resize; do
  [[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "not a size: $size"; exit 1; }
done
asked_width="${asked%x*}"
asked_height="${asked#*x}"
# shellcheck source=window-common.sh
. "$here/window-common.sh"

[ "$decorated" -eq 0 ] || start_window_manager
# The screen's usable part (the first desktop's): all of it, unless a window manager keeps some
# for itself.
read -r area_x area_y area_width area_height _ <<<"$(xprop -root _NET_WORKAREA |
  awk -F'=' 'NF == 2 {gsub(",", " ", $2); print $2}')"
if [ -z "${area_height:-}" ]; then
  area_x=0 area_y=0 area_width="${xvfb_screen%x*}" area_height="${xvfb_screen#*x}"
fi

passed_lessons
write_saved Common.txt languageID=en coins=40 "${lessons[@]}"
write_saved LevelEn.txt pool=8 number=9

# The ring places its letters at random; this seed puts them where the drag below expects them.
arguments=(--data-dir="$data_dir" --culture=en-US --seed=7 --scene=Game)
[ -n "$asked" ] && arguments+=(--screen="$asked")
start_game "${arguments[@]}" >"$out"
window="$(find_window "$game")" || fail "no window appeared"
# A window manager tells its frame a moment after the window shows, and the game fits the window
# again then: long before the scene is up.
wait_for_scene Game

# A dock shows the window with its icon, among its desktop entry's windows.
entry_class="$(sed -n 's/^StartupWMClass=//p' "$here/../../app/desktop/com.korvalin.lumetria.desktop.in")"
window_class="$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
echo "window class \"$window_class\", the desktop entry's \"$entry_class\""
[ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] || fail "the window's class is not the desktop entry's"
icon="$(xprop -id "$window" _NET_WM_ICON)"
[[ "$icon" == "_NET_WM_ICON(CARDINAL) = "*"Icon ("* ]] || fail "the window has no icon: $icon"

# The window's inside on the screen, and the frame a window manager draws around it (none
# without one).
read -r x y width height <<<"$(xwininfo -id "$window" | awk -F: '/Absolute upper-left X/ {x = $2}
  /Absolute upper-left Y/ {y = $2} /Width/ {w = $2} /Height/ {h = $2} END {printf "%d %d %d %d", x, y, w, h}')"
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | awk -F'=' 'NF == 2 {gsub(",", " ", $2); print $2}')"
left="${left:-0}" right="${right:-0}" top="${top:-0}" bottom="${bottom:-0}"
echo "screen $xvfb_screen, usable ${area_width}x${area_height} at $area_x,$area_y: the window ${width}x${height}" \
  "at $x,$y, its frame left $left, right $right, top $top, bottom $bottom"
[ $((x - left)) -ge "$area_x" ] && [ $((y - top)) -ge "$area_y" ] &&
  [ $((x + width + right)) -le $((area_x + area_width)) ] && [ $((y + height + bottom)) -le $((area_y + area_height)) ] ||
  fail "the window is not whole on the screen's usable part"
[ "$decorated" -eq 0 ] || [ "$top" -gt 0 ] || fail "the window manager drew no frame"
if [ -n "$asked" ] && [ "$width" -eq "$asked_width" ] && [ "$height" -eq "$asked_height" ]; then
  ! grep -q "does not fit" "$log" || fail "the window has the size asked for, yet the game says it does not fit"
else
  # Scaled to fit, its 9:16 shape kept (to a pixel), as large as the screen holds less a margin.
  [ $((width * 16 - height * 9)) -le 16 ] && [ $((height * 9 - width * 16)) -le 16 ] ||
    fail "the window has lost the 9:16 shape"
  [ "$height" -ge $((area_height * 8 / 10)) ] || [ "$width" -ge $((area_width * 8 / 10)) ] ||
    fail "the window is far smaller than the screen"
  if [ -n "$asked" ]; then
    grep -q "^lumetria: a ${asked} window does not fit on the screen; it opens scaled down to fit$" "$log" ||
      fail "the size asked for was scaled down without a line saying so"
  fi
fi
if [ -n "$resize" ]; then
  xdotool windowsize "$window" "${resize%x*}" "${resize#*x}"
  for _ in $(seq 1 20); do
    read -r width height <<<"$(xwininfo -id "$window" | awk -F: '/Width/ {w = $2} /Height/ {h = $2} END {printf "%d %d", w, h}')"
    [ "${width}x${height}" = "$resize" ] && break
    sleep 0.5
  done
  [ "${width}x${height}" = "$resize" ] || fail "the window was not resized to $resize: ${width}x${height}"
  echo "resized to ${width}x${height}"
fi
# The ring, the grid and the bars slide in after the scene starts.
sleep 3

# The ring's letters with seed 7: D on top, I right, A at the bottom, E left.
read -r -a a <<<"$(layout_point bottom 0 242)"
read -r -a i <<<"$(layout_point bottom 210 456)"
read -r -a d <<<"$(layout_point bottom 0 670)"
read -r -a light <<<"$(layout_point bottom -440 586)"
read -r -a coins <<<"$(layout_point top 920 80)"
read -r -a back <<<"$(layout_point top 80 80)"

drag_aid() {
  xdotool mousemove --window "$window" "${a[0]}" "${a[1]}"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  glide "${a[0]}" "${a[1]}" "${i[0]}" "${i[1]}"
  glide "${i[0]}" "${i[1]}" "${d[0]}" "${d[1]}"
  xdotool mouseup 1
}
repeat_until drag_aid "dragging A, I, D did not open \"aid\"" grep -q 'word "aid" opened' "$log"
grep 'word "aid" opened' "$log"

click_until_logged "${light[0]}" "${light[1]}" 'too few coins for the hint; the shop opens' \
  "pressing the light hint did not open the shop"
# The back button slides in with the shop.
sleep 1
click_until_logged "${back[0]}" "${back[1]}" 'UI.Shop.ShopScreen: closed' "the shop's back button did not close it"
sleep 1
shop_opened_twice() { [ "$(grep -c 'UI.Shop.ShopScreen: opened' "$log")" -ge 2 ]; }
click_until "${coins[0]}" "${coins[1]}" "clicking the coin panel did not open the shop" shop_opened_twice
finish_game
