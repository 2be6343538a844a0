#!/usr/bin/env bash
# Measures what the game sends to the speaker: plays an autoplay run in a window under a
# virtual X server with SDL's disk audio driver, then prints the peak and RMS level of each
# channel, and of the difference between them (how wide the stereo is), in dBFS.
#
#   scripts/sound-levels.sh [SECONDS] [SCENE]      (defaults: 40 s of "gamePlay")
#
# DASHLINE=path/to/dashline uses that program; otherwise a Release build is made in
# build/release. KEEP=file.raw keeps the recording (signed 16-bit, stereo, 44100 Hz).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-40}
scene=${2:-gamePlay}

scripts/deps.sh test
if [[ -z "${DASHLINE:-}" ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release --target dashline >/dev/null
    DASHLINE=$PWD/build/release/app/dashline
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
raw=${KEEP:-$work/out.raw}

# The disk driver writes the mixed stream at the device's format as it plays, in real time.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$DASHLINE" --autoplay --scene "$scene" --seconds "$seconds" --size 720x1280 \
    --prefs "$work/prefs.db" >"$work/log.txt" 2>&1 ||
    { tail -n 5 "$work/log.txt" >&2; exit 1; }
if [[ ! -s $raw ]]; then
    echo "no sound was recorded (is the disk audio driver available?)" >&2
    tail -n 5 "$work/log.txt" >&2
    exit 1
fi

format=(-t raw -r 44100 -e signed-integer -b 16 -c 2)
# One line per measure: "name left right" from sox's per-channel columns.
sox "${format[@]}" "$raw" -n stats 2>"$work/stats.txt"
sox "${format[@]}" "$raw" -n remix 1,2v-1 stats 2>"$work/side.txt"
level() { awk -v what="$1" 'index($0, what) == 1 { print $(NF - 1), $NF }' "$work/stats.txt"; }
side() { awk -v what="$1" 'index($0, what) == 1 { print $NF }' "$work/side.txt"; }

printf '%s s of "%s", %s\n' "$seconds" "$scene" "$(awk '/Length s/ { print $3 " s recorded" }' \
    "$work/stats.txt")"
printf '%-22s %9s %9s\n' "" left right
read -r pl pr <<<"$(level 'Pk lev dB')"
read -r rl rr <<<"$(level 'RMS lev dB')"
printf '%-22s %9s %9s\n' "peak dBFS" "$pl" "$pr" "RMS dBFS" "$rl" "$rr"
printf '%-22s %9s\n' "left - right RMS dBFS" "$(side 'RMS lev dB')"
