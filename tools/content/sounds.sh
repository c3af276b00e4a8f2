#!/usr/bin/env bash
# Writes the game's sounds and music with sox (apt-get install sox):
# short synthesised effects as WAV and two calm looping tunes as Ogg Vorbis.
set -euo pipefail
export SOX_OPTS="-R"  # repeatable: noise and Ogg streams come out the same on every run
root="$(cd "$(dirname "$0")/../.." && pwd)"
snd="$root/resources/Sounds"
mus="$root/resources/Music"
mkdir -p "$snd" "$mus"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fx() { sox -q -n -r 44100 -c 1 -b 16 "$snd/$1.wav" "${@:2}"; }

# A word opened in the grid: a bright rising pair of notes.
sox -q -n -r 44100 -c 1 -b 16 "$tmp/a.wav" synth 0.09 sine 880 fade 0.005 0.09 0.04
sox -q -n -r 44100 -c 1 -b 16 "$tmp/b.wav" synth 0.16 sine 1318.5 fade 0.005 0.16 0.1
sox -q "$tmp/a.wav" "$tmp/b.wav" "$snd/soundWordJustOpened.wav" vol 0.6
# A word that is already open: two soft equal taps.
sox -q -n -r 44100 -c 1 -b 16 "$tmp/c.wav" synth 0.07 sine 660 fade 0.005 0.07 0.04
sox -q "$tmp/c.wav" "$tmp/c.wav" "$snd/soundWordAlreadyOpen.wav" vol 0.5
# A word that is not in the level: a short low falling buzz.
fx soundWordNotFound synth 0.22 triangle 220-150 fade 0.005 0.22 0.08 vol 0.5
# A letter leaving its cell, flying and landing (hint animations).
fx soundLaunch synth 0.12 sine 400-900 fade 0.005 0.12 0.05 vol 0.5
fx soundFlight synth 0.35 pinknoise fade 0.05 0.35 0.15 lowpass 1800 vol 0.25
fx soundLanding synth 0.1 sine 1046.5 fade 0.002 0.1 0.07 vol 0.55
# Buttons and rewards.
fx soundButton synth 0.05 sine 1200 fade 0.002 0.05 0.03 vol 0.4
fx soundCoins synth 0.25 sine 1568 sine 2093 fade 0.002 0.25 0.2 vol 0.4
fx soundVictory synth 0.6 sine 523.25 sine 659.25 sine 783.99 fade 0.01 0.6 0.3 vol 0.4

# Music: a slow arpeggio over a soft pad, eight bars, looped seamlessly.
tune() {
  local out="$1"; shift
  local parts=()
  local i=0
  for n in "$@"; do
    sox -q -n -r 44100 -c 2 -b 16 "$tmp/n$i.wav" synth 0.5 sine "$n" fade 0.02 0.5 0.3 vol 0.25
    parts+=("$tmp/n$i.wav")
    i=$((i + 1))
  done
  sox -q "${parts[@]}" "$tmp/arp.wav"
  local len
  len="$(soxi -D "$tmp/arp.wav")"
  sox -q -n -r 44100 -c 2 -b 16 "$tmp/pad.wav" synth "$len" sine "$1" sine "$3" fade 1 "$len" 1 vol 0.08
  sox -q -m "$tmp/arp.wav" "$tmp/pad.wav" "$tmp/mix.wav" reverb 40
  sox -q "$tmp/mix.wav" -C 3 "$mus/$out.ogg" repeat 1
}
tune MainMenu 261.63 329.63 392.00 523.25 392.00 329.63 293.66 349.23 440.00 587.33 440.00 349.23 \
  246.94 293.66 392.00 493.88 392.00 293.66 261.63 329.63 392.00 523.25 659.25 523.25
tune Game 220.00 261.63 329.63 440.00 329.63 261.63 196.00 246.94 293.66 392.00 293.66 246.94 \
  174.61 220.00 261.63 349.23 261.63 220.00 196.00 246.94 293.66 392.00 493.88 392.00
echo "sounds and music written"
