#!/usr/bin/env bash
# Soak test of the autoplay bot: plays "gamePlay" headless on 20 seeds and prints, per seed and
# as the median, how many seconds the bot ran before its first crash. Every seed must also play
# soundly: no runner ever runs below the road (it would have fallen through the track), and
# every run but the one still going when time is up ends on the end screen.
#
#   scripts/soak.sh [SECONDS] [FIRST_SEED]      (defaults: 300 simulated seconds, seeds 1..20)
#
# DASHLINE=path/to/dashline uses that program; otherwise a Release build is made in
# $SOAK_BUILD (default build/soak).
# JOBS=N plays N seeds at once (default 4). Each seed starts from fresh saved progress, so the
# bot sees the tutorial and has no coins for continues. A seed without a crash counts with the
# seconds it ran (marked "no crash"), which holds the median down rather than up.
# PAY=random gives each seed COINS saved coins (default 3000, three continues) and has the bot
# pay every continue it can afford at a random moment of the offer (drawn from the seed).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
first_seed=${2:-1}
seeds=20
jobs=${JOBS:-4}
pay=${PAY:-at-once}
coins=${COINS:-3000}

if [[ -z "${DASHLINE:-}" ]]; then
    build=${SOAK_BUILD:-build/soak}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_TESTS=OFF -DDL_BENCH=OFF \
        >/dev/null
    cmake --build "$build" --target dashline >/dev/null
    DASHLINE=$PWD/$build/app/dashline
fi
export DASHLINE seconds pay coins

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export work

# One seed: its report goes to $work/N.json, its log lines to $work/N.log.
play_seed() {
    local seed=$1
    if [[ $pay == random ]]; then
        "$DASHLINE" prefs set TotalCoins int "$coins" --prefs "$work/$seed.db" >/dev/null
    fi
    "$DASHLINE" --headless --autoplay-pay "$pay" --scene gamePlay --seed "$seed" \
        --seconds "$seconds" --prefs "$work/$seed.db" --report >"$work/$seed.json" \
        2>"$work/$seed.log" || echo "exit $?" >"$work/$seed.failed"
}
export -f play_seed

start=$(date +%s)
seq "$first_seed" $((first_seed + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'play_seed {}'
elapsed=$(($(date +%s) - start))

# The value of a numeric member of the report's "autoplay" section.
autoplay_member() {
    sed -n 's/.*"autoplay": {[^}]*"'"$2"'": \(-\{0,1\}[0-9.e+-]*\).*/\1/p' "$1"
}

printf '%6s %14s %9s %9s %6s %6s %11s\n' seed "first crash s" crashes continues runs ended \
    "running s"
failed=0
censored=0
: >"$work/times"
for seed in $(seq "$first_seed" $((first_seed + seeds - 1))); do
    report=$work/$seed.json
    first=$(autoplay_member "$report" first_crash_seconds)
    if [[ -e $work/$seed.failed || -z $first ]]; then
        printf '%6s  failed (%s): %s\n' "$seed" "$(cat "$work/$seed.failed" 2>/dev/null ||
            echo 'no autoplay section')" "$(tail -n 1 "$work/$seed.log")"
        failed=$((failed + 1))
        continue
    fi
    # A runner that ran far below the road has fallen through the track.
    lowest=$(autoplay_member "$report" lowest_y)
    if awk -v y="${lowest:-0}" 'BEGIN { exit !(y < -5) }'; then
        printf '%6s  the runner ran %s units below the road\n' "$seed" "$lowest"
        failed=$((failed + 1))
        continue
    fi
    running=$(autoplay_member "$report" running_seconds)
    crashes=$(autoplay_member "$report" crashes)
    continues=$(autoplay_member "$report" continues)
    runs=$(autoplay_member "$report" runs)
    ended=$(autoplay_member "$report" ended_runs)
    stuck=$(autoplay_member "$report" stuck_runs)
    # Only the run still going when time is up may be without its end screen.
    if ((stuck > 0 || ended < runs - 1)); then
        printf '%6s  %s of %s runs ended on the end screen; %s lay still without one\n' \
            "$seed" "$ended" "$runs" "$stuck"
        failed=$((failed + 1))
        continue
    fi
    shown_first=$first
    if awk -v t="$first" 'BEGIN { exit !(t < 0) }'; then
        shown_first="no crash"
        echo "$running" >>"$work/times"
        censored=$((censored + 1))
    else
        echo "$first" >>"$work/times"
    fi
    printf '%6s %14s %9s %9s %6s %6s %11s\n' "$seed" "$shown_first" "$crashes" "$continues" \
        "$runs" "$ended" "$running"
done

counted=$(wc -l <"$work/times")
if ((counted > 0)); then
    median=$(sort -g "$work/times" | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    echo "median running time before the first crash: $median s over $counted seeds" \
        "($seconds simulated s each, $elapsed s wall)"
    if ((censored > 0)); then
        echo "$censored seed(s) did not crash: the true median is at least this; try more SECONDS"
    fi
fi
((failed == 0)) || { echo "$failed seed(s) failed" >&2; exit 1; }
