#!/usr/bin/env bash
# Sanitized soak: plays the game under AddressSanitizer and UBSan for a bounded wall time, in
# turns headless and in a window (under Xvfb), with monkey input (keys, the back key, swipes,
# touches, taps on buttons, tilts, screen sizes) or with the bot, on fresh seeds. Saved
# progress carries over from run to run, and now and then a run is killed at a random moment.
#
#   scripts/sanitized-soak.sh [MINUTES]      (default 10)
#
# A run fails when it exits other than 0 (a killed one aside), hangs past its time, prints no
# report, or a sanitizer speaks; after every run the saved progress must still read back
# (`prefs dump` exits 0). Each failure is kept with its seed, input script, log and store in
# $SOAK_KEEP (default build/soak-failures) and printed as a command that replays it.
#
# Uses the sanitized build of scripts/test.sh (build/check), or DASHLINE=path/to/dashline.
# Windowed runs need xvfb-run (the script starts one display for all of them) and a build
# with the window back end; otherwise every run is headless.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
keep=${SOAK_KEEP:-$PWD/build/soak-failures}

if [[ -z "${DISPLAY:-}" && -z "${SOAK_NO_DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env SOAK_NO_DISPLAY=1 "$0" "$@"
fi
. scripts/sanitized-dashline.sh
# The GL driver draws on the main thread alone: no worker threads winding down at exit.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/prefs.db
mkdir -p "$keep"

# A monkey's input script: SECONDS of random events for a WxH screen, from SEED.
monkey_script() {
    awk -v seed="$1" -v seconds="$2" -v w="$3" -v h="$4" 'BEGIN {
        srand(seed)
        split("Left Right Up Down Space Escape Back Return P G S", keys, " ")
        split("MissionDialog Pause Resume Home Restart Continue Jump Throw YES NO Play", names, " ")
        for (t = 0.2; t < seconds; t += rand() * 0.25) {
            r = rand()
            if (r < 0.35) {
                k = keys[int(rand() * 11) + 1]
                printf "%.3f key %s down\n%.3f key %s up\n", t, k, t + rand() * 0.2, k
            } else if (r < 0.6) {
                x = rand() * w; y = rand() * h; dx = (rand() - 0.5) * w; dy = (rand() - 0.5) * h
                printf "%.3f pointer down %.0f %.0f\n", t, x, y
                printf "%.3f pointer move %.0f %.0f\n", t + 0.03, x + dx / 2, y + dy / 2
                printf "%.3f pointer up %.0f %.0f\n", t + 0.06, x + dx, y + dy
            } else if (r < 0.75) {
                id = int(rand() * 3); x = rand() * w; y = rand() * h
                printf "%.3f touch %d down %.0f %.0f\n%.3f touch %d up %.0f %.0f\n",
                    t, id, x, y, t + rand() * 0.3, id, x + (rand() - 0.5) * 200, y
            } else if (r < 0.9) {
                printf "%.3f click %s\n", t, names[int(rand() * 11) + 1]
            } else if (r < 0.97) {
                printf "%.3f tilt %.2f %.2f %.2f\n", t, rand() * 2 - 1, rand() * 2 - 1, -1
            } else {
                printf "%.3f screen %d %d\n", t, 200 + int(rand() * 900), 300 + int(rand() * 1500)
            }
        }
    }'
}

has_window() {
    [[ -n "${DISPLAY:-}" ]] && ! "$DASHLINE" --seconds 0 --prefs "$work/probe.db" 2>&1 |
        grep -q "no window back end"
}

runs=0 failures=0 killed=0 windowed=0 botted=0
deadline=$(($(date +%s) + minutes * 60))
window=no
if has_window; then window=yes; fi

# Keeps what a failed run needs to be replayed, and prints the command.
keep_failure() {
    local why=$1 dir=$keep/run-$runs-seed-$seed
    mkdir -p "$dir"
    cp "$work/run.err" "$dir/stderr.txt"
    cp "$work/run.out" "$dir/stdout.txt"
    [[ -f $work/input.txt ]] && cp "$work/input.txt" "$dir/"
    cp "$store"* "$dir/" 2>/dev/null || true
    failures=$((failures + 1))
    echo "FAILED ($why): ${args[*]}" | sed "s#$work#$dir#g"
    grep -m 3 -E "ERROR: |runtime error|SUMMARY" "$work/run.err" || tail -n 3 "$work/run.err"
}

# Runs args in the background and watches it: killed after kill_after seconds (0: never), or
# as hung after limit seconds. Sets code and state.
watch_run() {
    "${args[@]}" >"$work/run.out" 2>"$work/run.err" &
    local pid=$! waited=0
    code=0 state=running
    while kill -0 "$pid" 2>/dev/null; do
        if ((kill_after > 0 && waited >= kill_after * 10)); then
            kill -KILL "$pid" 2>/dev/null || true
            state=killed
        elif ((waited >= limit * 10)); then
            kill -KILL "$pid" 2>/dev/null || true
            state=hung
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    wait "$pid" || code=$?
}

while (($(date +%s) < deadline)); do
    runs=$((runs + 1))
    seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    args=("$DASHLINE" --prefs "$store" --seed "$seed" --report)
    in_window=no
    if [[ $window == yes && $((RANDOM % 3)) -eq 0 ]]; then in_window=yes; fi
    if [[ $in_window == yes ]]; then
        seconds=$((3 + RANDOM % 8))  # wall seconds in a window
        args+=(--size 270x480 --seconds "$seconds")
        windowed=$((windowed + 1))
    else
        seconds=$((20 + RANDOM % 280))
        args+=(--headless --seconds "$seconds")
    fi
    if ((RANDOM % 3 == 0)); then
        args+=(--autoplay)
        botted=$((botted + 1))
        rm -f "$work/input.txt"
    else
        monkey_script "$seed" "$seconds" 270 480 >"$work/input.txt"
        args+=(--input "$work/input.txt")
    fi
    if ((RANDOM % 4 == 0)); then args+=(--android); fi
    if ((RANDOM % 10 == 0)); then rm -f "$store" "$store"-*; fi  # a fresh installation

    kill_after=0
    if ((RANDOM % 8 == 0)); then kill_after=$((1 + RANDOM % 5)); fi
    limit=$((60 + seconds * 3))
    watch_run 2>/dev/null  # bash would tell of each kill on purpose

    if [[ $state == killed ]]; then
        killed=$((killed + 1))
    elif [[ $state == hung ]]; then
        keep_failure "still running after $limit s"
    elif ((code != 0)); then
        keep_failure "exit $code"
    elif ! grep -q '"scene"' "$work/run.out"; then
        keep_failure "no report"
    elif grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/run.err"; then
        keep_failure "sanitizer"
    fi
    if ! "$DASHLINE" prefs dump --prefs "$store" >"$work/dump.txt" 2>"$work/run.err"; then
        keep_failure "the saved progress no longer reads"
        rm -f "$store" "$store"-*
    fi
done

echo "sanitized soak: $runs runs in $minutes min ($windowed in a window, $botted by the bot," \
    "$killed killed on purpose), $failures failed; saved progress at the end:" \
    "$(wc -l <"$work/dump.txt") keys"
((failures == 0))
