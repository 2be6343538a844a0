#!/usr/bin/env bash
# How long the game takes from starting the executable to its first interactive frame of the
# main menu (the splash skipped with --scene MainMenu), headless and in a window under Xvfb.
# Each run is the whole process: start, engine and scene set-up, one frame, shut-down, so the
# figure is an upper bound of the time to the first frame. Pinned to two cores, as the
# machine's other builds would otherwise decide the figure.
#
#   scripts/startup-time.sh [RUNS] [SCENE]      (defaults: 15 runs of each, "MainMenu")
#
# DASHLINE=path/to/dashline uses that program; otherwise a Release build is made in
# $STARTUP_BUILD (default build/release). Prints the median and the fastest run of each.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
scene=${2:-MainMenu}

if [[ -z "${DASHLINE:-}" ]]; then
    build=${STARTUP_BUILD:-build/release}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target dashline >/dev/null
    DASHLINE=$PWD/$build/app/dashline
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export LP_NUM_THREADS=2 XDG_DATA_HOME="$work/data"

# Milliseconds of one run of the given mode (headless or windowed).
one_run() {
    local mode=$1 start end
    local args=(--scene "$scene" --seconds 0.0167 --prefs "$work/prefs.db")
    [[ "$mode" == headless ]] && args+=(--headless)
    start=$(date +%s%N)
    taskset -c 0,1 "$DASHLINE" "${args[@]}" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

summary() {
    local mode=$1
    local times=()
    one_run "$mode" >/dev/null  # a first run warms the file cache
    for ((i = 0; i < runs; i++)); do times+=("$(one_run "$mode")"); done
    local sorted
    sorted=$(printf '%s\n' "${times[@]}" | sort -n)
    local median fastest
    median=$(echo "$sorted" | sed -n "$(((runs + 1) / 2))p")
    fastest=$(echo "$sorted" | head -1)
    printf '%-9s median %5d ms   fastest %5d ms   (%d runs)\n' "$mode" "$median" "$fastest" "$runs"
}

summary headless
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY=$display summary windowed
