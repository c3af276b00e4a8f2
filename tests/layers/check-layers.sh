#!/usr/bin/env bash
# Holds the layers where the build cannot: each floor's library sees only the floors below it
# (cmake/Rooms.cmake), but the engine's core and its backends share one include folder, and a
# room may still include a lower floor's header by a relative path. So: the engine knows no
# game, the engine core includes no SDL, curl or backend, game code includes no SDL, curl or
# backend, and the game's rooms include only their own room and the floors below it, never a
# room beside them. app/, tests/, bench/ and fuzz/ wire backends and are not checked. Every
# offending include is reported as file:line.
# Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
cd "$root"

game_folders=(data server frame ui shop puzzle menu meta services)
# The game's rooms, floor by floor from the lowest up. frame/ has two: the bases every screen
# stands on (scene switching, the window stack, the controller and initialiser bases) and the
# scenes themselves. Rooms on one floor ("puzzle menu") stand side by side: neither includes the
# other, and what both need lives a floor down.
floors=(common data server services meta frame/base ui shop "puzzle menu" frame/scenes)
rooms=()
floor_of=()
for i in "${!floors[@]}"; do
  for room in ${floors[$i]}; do
    rooms+=("$room")
    floor_of+=("$i")
  done
done
# Sets header to the path from the root of a quoted include that is found next to its file.
resolve_relative() {
  local dir="${1%/*}"
  if [ -f "$dir/$header" ]; then
    header="$(realpath -m --relative-to="$root" "$dir/$header")"
  fi
}

is_game_header() {
  local top="${1%%/*}"
  [ "$top" != "$1" ] || return 1
  [ "$top" = common ] && return 0
  for folder in "${game_folders[@]}"; do
    [ "$top" = "$folder" ] && return 0
  done
  return 1
}

# Prints the index of the room that holds a path, or nothing.
room_of() {
  local i
  for i in "${!rooms[@]}"; do
    case "$1" in
      "${rooms[$i]}"/*) echo "$i"; return ;;
    esac
  done
}

is_platform_header() {
  case "$1" in
    SDL.h | SDL_* | SDL2/* | curl/* | engine/backends/*) return 0 ;;
  esac
  return 1
}

scanned=()
for dir in engine common "${game_folders[@]}"; do
  [ -d "$dir" ] && scanned+=("$dir")
done

failures=0
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  text="${rest#*:}"
  if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
    header="${BASH_REMATCH[1]}"
    resolve_relative "$file"
  elif [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
    header="${BASH_REMATCH[1]}"
  else
    continue
  fi
  reason=""
  case "$file" in
    engine/backends/*)
      is_game_header "$header" && reason="the engine includes game code"
      ;;
    engine/*)
      if is_game_header "$header"; then
        reason="the engine includes game code"
      elif is_platform_header "$header"; then
        reason="the engine core includes SDL, curl or a backend"
      fi
      ;;
    *)
      if is_platform_header "$header"; then
        reason="game code includes SDL, curl or a backend"
      else
        from="$(room_of "$file")"
        to="$(room_of "$header")"
        if [ -n "$from" ] && [ -n "$to" ]; then
          if [ "${floor_of[$to]}" -gt "${floor_of[$from]}" ]; then
            reason="${rooms[$from]} includes the higher room ${rooms[$to]}"
          elif [ "${floor_of[$to]}" -eq "${floor_of[$from]}" ] && [ "$to" -ne "$from" ]; then
            reason="${rooms[$from]} includes ${rooms[$to]}, the room beside it"
          fi
        fi
      fi
      ;;
  esac
  [ -n "$reason" ] || continue
  echo "$file:$line: $reason: #include $header"
  failures=$((failures + 1))
done < <(grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inl' \
  '^[[:space:]]*#[[:space:]]*include' "${scanned[@]}")

if [ "$failures" -gt 0 ]; then
  echo "$failures layer violation(s)"
  exit 1
fi
echo "layers hold"
