#!/usr/bin/env bash
# What an idle game window costs: under a virtual X display the game stands in one screen while
# a bare SDL loop with the same pacing runs beside it (clear and present about 60 times a
# second, the same window size, the renderer SDL picks for both, which SDL_RENDER_DRIVER may
# name; the game itself draws in software when SDL's pick is OpenGL rasterised on the
# processor and no driver is named); once the screen has settled, the CPU time of each process
# over the same seconds is printed, and their ratio.
# Usage: idle-window.sh GAME_EXECUTABLE [game|lesson|menu] [WIDTHxHEIGHT] [SECONDS]
#   game: level 9 with its lessons passed; lesson: a new player's level 1; menu: the main menu.
set -euo pipefail
game_exe="${1:?usage: idle-window.sh GAME_EXECUTABLE [game|lesson|menu] [WIDTHxHEIGHT] [SECONDS]}"
screen="${2:-game}"
size="${3:-540x960}"
seconds="${4:-10}"
[ -x "$game_exe" ] || { echo "not an executable: $game_exe"; exit 1; }
case "$screen" in game | lesson | menu) ;; *) echo "no screen \"$screen\": game, lesson or menu"; exit 2 ;; esac
[[ "$size" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "a size is WIDTHxHEIGHT, not \"$size\""; exit 2; }
width="${BASH_REMATCH[1]}"
height="${BASH_REMATCH[2]}"

if [ "${LUMETRIA_INSIDE_XVFB:-}" != 1 ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run scripts/deps"; exit 1; }
  export LUMETRIA_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 $((width + 64))x$((height + 64))x24" "$0" "$game_exe" "$screen" "$size" "$seconds"
fi

work="$(mktemp -d)"
game=""
bare=""
cleanup() {
  for pid in $game $bare; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in $game $bare; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/bare.c" <<'EOF'
#include <SDL.h>
int main(int argc, char** argv) {
    int w = argc > 1 ? SDL_atoi(argv[1]) : 540, h = argc > 2 ? SDL_atoi(argv[2]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    double frequency = (double)SDL_GetPerformanceFrequency();
    for (;;) {
        double started = (double)SDL_GetPerformanceCounter() / frequency;
        SDL_Event event;
        while (SDL_PollEvent(&event)) if (event.type == SDL_QUIT) return 0;
        SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        double spent = (double)SDL_GetPerformanceCounter() / frequency - started;
        if (spent < 1.0 / 60.0) SDL_Delay((Uint32)((1.0 / 60.0 - spent) * 1000.0));
    }
}
EOF
# shellcheck disable=SC2046
cc -O2 -o "$work/bare" "$work/bare.c" $(pkg-config --cflags --libs sdl2)

data="$work/data"
mkdir -p "$data/Saved"
scene=Game
case "$screen" in
  game)
    printf '\xEF\xBB\xBF\nlanguageID=en\nisTutorialLevel1Passed=true\nisTutorialDictionaryHintPassed=true' >"$data/Saved/Common.txt"
    printf '\xEF\xBB\xBF\npool=8\nnumber=9' >"$data/Saved/LevelEn.txt"
    ;;
  menu) scene=MainMenu ;;
esac

"$game_exe" --data-dir="$data" --culture=en-US --scene="$scene" --screen="$size" >"$work/out" 2>"$work/log" &
game=$!
for _ in $(seq 1 120); do
  grep -q "^scene \"$scene\" active" "$work/out" && break
  kill -0 "$game" 2>/dev/null || { echo "the game ended early:"; cat "$work/out" "$work/log"; exit 1; }
  sleep 0.5
done
grep -q "^scene \"$scene\" active" "$work/out" || { echo "no \"$scene\" scene after 60 s"; exit 1; }
"$work/bare" "$width" "$height" &
bare=$!
# Past the screen's show animations and the lesson's first moves.
sleep 8

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
game_before="$(ticks "$game")"
bare_before="$(ticks "$bare")"
sleep "$seconds"
game_after="$(ticks "$game")"
bare_after="$(ticks "$bare")"
hertz="$(getconf CLK_TCK)"
awk -v g="$((game_after - game_before))" -v b="$((bare_after - bare_before))" -v hz="$hertz" -v s="$seconds" \
  -v what="$screen $size" 'BEGIN {
    gp = 100 * g / hz / s; bp = 100 * b / hz / s
    printf "%s: game %.1f %% of a core, bare loop %.1f %%, ratio %.2f\n", what, gp, bp, (b > 0 ? g / b : 0)
  }'
