#!/usr/bin/env bash
# Speed per watt, in one run: windowed CPU per frame of a bot-played run (uncapped; as shipped,
# then without multisampling), CPU per frame on the idle main menu, the character stage and
# the still "READY?" dialog, peak resident memory of the window, launch to first frame
# (windowed and headless), launch to exit of a short headless run, headless bot play on one
# core, and the cost of one long run with every continue paid, per simulated second over time.
# Prints one table, with the floor peer's figures (measured once, on this kind of machine, in
# December 2026: a minimal three-lane runner in C++, the least a game of this kind costs) as
# constants beside them.
#
#   bench/speed.sh [--base REV] [--repeat N] [--long MINUTES] [--skip-long]
#
# With --base, REV is built from a clean copy in build/speed-base/src and every figure is taken
# for both trees in turn, so that both see the same load on a shared machine; each cell is the
# median of N runs (default 3) and, for times, the best run in brackets. The working tree is
# built into build/speed. Windowed figures run under Xvfb at 720x1280 pinned to two cores
# (taskset -c 0,1, LP_NUM_THREADS=2, Mesa's software renderer); headless ones on core 2.
# Builds run on cores 4-14, away from the measured ones.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

base="" repeat=3 long_minutes=60 skip_long=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --base) base=$2; shift 2 ;;
        --repeat) repeat=$2; shift 2 ;;
        --long) long_minutes=$2; shift 2 ;;
        --skip-long) skip_long=1; shift ;;
        *) echo "usage: bench/speed.sh [--base REV] [--repeat N] [--long MINUTES] [--skip-long]" >&2
           exit 2 ;;
    esac
done

scripts/deps.sh test
size=720x1280
window_cores=0,1
headless_core=${DL_HEADLESS_CORE:-2}  # a core of its own, when others measure on core 2
play_seconds=30
headless_seconds=600

build_cores=${DL_BUILD_CORES:-4-14}
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
build_tree() {  # build_tree SOURCE BUILD
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_TESTS=OFF "${launcher[@]}" \
        >/dev/null
    local targets=(dashline speed_probe)
    # A tree with its window back end in a module has a probe of its own for windowed runs.
    if grep -q "speed_probe_window" "$2/build.ninja"; then targets+=(speed_probe_window); fi
    CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} taskset -c "$build_cores" \
        nice cmake --build "$2" --target "${targets[@]}" >/dev/null
}

trees=(new)
declare -A bin probe window_probe
set_probes() {  # set_probes TREE BUILD
    probe[$1]=$2/bench/speed/speed_probe
    window_probe[$1]=$2/bench/speed/speed_probe_window
    [[ -x "${window_probe[$1]}" ]] || window_probe[$1]=${probe[$1]}
}
build_tree "$root" build/speed
bin[new]=$root/build/speed/app/dashline
set_probes new "$root/build/speed"
if [[ -n "$base" ]]; then
    src=build/speed-base/src
    rm -rf "$src" && mkdir -p "$src"
    git archive "$base" | tar -x -C "$src"
    # The probes of this tree measure the old one too.
    rm -rf "$src/bench/speed" && cp -r bench/speed "$src/bench/speed"
    # Built where this tree's build sits within its own: the compiler cache then serves both.
    build_tree "$src" "$src/build/speed"
    bin[base]=$root/$src/build/speed/app/dashline
    set_probes base "$root/$src/build/speed"
    trees=(base new)
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
declare -A samples  # "figure tree" -> space-separated values
# Each tree's data folder, kept for the whole run as a player's is; one start fills it first.
declare -A data
for tree in "${trees[@]}"; do
    data[$tree]=$scratch/data-$tree
    DL_SPEED_DATA=${data[$tree]} "${probe[$tree]}" start-headless >/dev/null
done

add() { samples["$1 $2"]="${samples["$1 $2"]:-} $3"; }

in_window() {  # in_window COMMAND... : under Xvfb, pinned, launch time in DL_SPEED_LAUNCHED
    LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 800x1400x24" \
        bash -c 'DL_SPEED_LAUNCHED=$EPOCHREALTIME exec taskset -c '"$window_cores"' "$@"' _ "$@"
}

frames_of() { grep -o '"frames": [0-9]*' | grep -o '[0-9]*$'; }

# CPU of the game's process (every thread, the renderer's included) per frame, and its peak RSS,
# while the bot plays the run (the scene opened directly: the bot plays no menu).
measure_play() {  # measure_play TREE FIGURE [OPTION...]
    local tree=$1 figure=$2 prefs=$scratch/play-$tree.db out
    shift 2
    rm -f "$prefs"
    out=$(in_window /usr/bin/time -f "TIME %U %S %M" "${bin[$tree]}" --autoplay --scene gamePlay \
        --size $size --seed 7 --prefs "$prefs" --report --screenshot "$scratch/play.png" \
        --at $play_seconds "$@" 2>&1)
    local frames cpu
    frames=$(frames_of <<<"$out")
    read -r cpu rss < <(grep '^TIME' <<<"$out" | awk '{print $2 + $3, $4}')
    add "$figure" "$tree" "$(awk -v c="$cpu" -v f="$frames" 'BEGIN {printf "%.2f", c * 1000 / f}')"
    [[ $# -gt 0 ]] || add rss "$tree" "$(awk -v k="$rss" 'BEGIN {printf "%.0f", k / 1024}')"
}

# The run scene waiting behind its start dialog (time scale 0), in the window's own loop. For
# its first 540 frames the world bend behind the dialog still swings (it moves a step every
# frame, whatever the time scale); after that nothing moves. Sampled inside the game's process:
# seconds 0.5 to 7.5 (swinging), and 8 seconds from frame 600 but not before second 14 (still;
# a loaded machine takes longer to get there).
measure_idle() {
    local tree=$1 cpu fps
    read -r cpu fps < <(DL_SPEED_DATA=${data[$tree]} in_window "${window_probe[$tree]}" idle $size 14 8 600 \
        2>/dev/null)
    add idle "$tree" "$cpu"
    add idle_fps "$tree" "$fps"
    read -r cpu fps < <(DL_SPEED_DATA=${data[$tree]} in_window "${window_probe[$tree]}" idle $size 0.5 7 \
        2>/dev/null)
    add idle_swing "$tree" "$cpu"
}

# The main menu left alone (its backdrop runs on behind the panels), and the character stage
# (its button pressed on the third frame), each sampled for 6 seconds after 4, in the window's
# own loop: CPU ms per frame, frames per second, CPU % of one core.
measure_menu() {
    local tree=$1 cpu fps load
    read -r cpu fps load < <(DL_SPEED_DATA=${data[$tree]} in_window "${window_probe[$tree]}" \
        menu $size 4 6 2>/dev/null)
    add menu "$tree" "$cpu"
    add menu_fps "$tree" "$fps"
    add menu_load "$tree" "$load"
    read -r cpu fps load < <(DL_SPEED_DATA=${data[$tree]} in_window "${window_probe[$tree]}" \
        menu $size 4 6 GameModeS 2>/dev/null)
    add stage "$tree" "$cpu"
    add stage_fps "$tree" "$fps"
}

# A player's usual start (the data folder holds what earlier starts left, the sound cache),
# and the first start ever, from an empty data folder.
measure_start() {
    local tree=$1
    add start_window "$tree" "$(DL_SPEED_DATA=${data[$tree]} in_window "${window_probe[$tree]}" \
        start-windowed $size 2>/dev/null)"
    add start_headless "$tree" "$(DL_SPEED_DATA=${data[$tree]} DL_SPEED_LAUNCHED=$EPOCHREALTIME \
        taskset -c $headless_core "${probe[$tree]}" start-headless)"
    add start_cold "$tree" "$(DL_SPEED_LAUNCHED=$EPOCHREALTIME \
        taskset -c $headless_core "${probe[$tree]}" start-headless)"
    # dashline itself, from exec to exit, for a fiftieth of a second of play.
    local prefs=$scratch/short-$tree.db from
    rm -f "$prefs"
    from=$EPOCHREALTIME
    taskset -c $headless_core "${bin[$tree]}" --headless --seconds 0.02 --prefs "$prefs" \
        >/dev/null 2>&1
    add short_headless "$tree" "$(awk -v a="$from" -v b="$EPOCHREALTIME" \
        'BEGIN {printf "%.1f", (b - a) * 1000}')"
}

measure_headless() {
    local tree=$1
    add headless "$tree" "$(DL_SPEED_DATA=${data[$tree]} taskset -c $headless_core \
        "${probe[$tree]}" headless $headless_seconds | awk '{print $1}')"
}

long_rows=""
measure_long() {
    local tree=$1 step=$((long_minutes / 6))
    [[ $step -ge 1 ]] || step=1
    local rows
    rows=$(DL_SPEED_DATA=${data[$tree]} taskset -c $headless_core "${probe[$tree]}" long \
        "$long_minutes" $step)
    long_rows+=$(awk -v t="$tree" '{printf "%s %s %s %s %s\n", t, $1, $2, $3, $4}' <<<"$rows")$'\n'
    # First and last sixth of the run: how flat the cost stays.
    add long_first "$tree" "$(head -1 <<<"$rows" | awk '{print $3}')"
    add long_last "$tree" "$(tail -1 <<<"$rows" | awk '{print $3}')"
}

for ((i = 1; i <= repeat; ++i)); do
    for tree in "${trees[@]}"; do
        echo "run $i/$repeat: $tree" >&2
        measure_play "$tree" play
        measure_play "$tree" play_ms0 --multisample 0
        measure_menu "$tree"
        measure_idle "$tree"
        measure_start "$tree"
        measure_headless "$tree"
    done
done
if [[ $skip_long -eq 0 ]]; then
    for tree in "${trees[@]}"; do
        echo "long run: $tree" >&2
        measure_long "$tree"
    done
fi

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) { print "-"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m }'; }
best() {  # best low|high
    tr ' ' '\n' | grep -v '^$' | sort -g | if [[ $1 == low ]]; then head -1; else tail -1; fi; }

cell() {  # cell FIGURE TREE low|high|none
    local v=${samples["$1 $2"]:-}
    [[ -n "$v" ]] || { echo "-"; return; }
    local m
    m=$(median <<<"$v")
    if [[ $3 == none ]]; then echo "$m"; else echo "$m ($(best "$3" <<<"$v"))"; fi
}

ratio() {  # ratio TREE: the long run's last sixth over its first
    local a=${samples["long_first $1"]:-} b=${samples["long_last $1"]:-}
    [[ -n "$a" && -n "$b" ]] || { echo "-"; return; }
    awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", b / a}'
}
for tree in "${trees[@]}"; do
    [[ $skip_long -eq 0 ]] && add long_ratio "$tree" "$(ratio "$tree")"
done

echo
echo "Dashline speed per watt on $(nproc) cores ($(uname -m)); window $size under Xvfb on cores" \
    "$window_cores, headless on core $headless_core; median of $repeat (best)"
name_of() { [[ $1 == base ]] && echo "before ($base)" || echo "this tree"; }
printf "%-56s" "Figure"
for tree in "${trees[@]}"; do printf "%-20s" "$(name_of "$tree")"; done
printf "%-20s%s\n" "floor peer (12/2026)" "Goal"
row() {  # row LABEL FIGURE low|high|none PEER GOAL
    printf "%-56s" "$1"
    for tree in "${trees[@]}"; do printf "%-20s" "$(cell "$2" "$tree" "$3")"; done
    printf "%-20s%s\n" "$4" "$5"
}
row "CPU per frame, bot-played run, as shipped (ms)" play low "4.75" "at most 7 (1.5x the peer)"
row "  the same with --multisample 0 (ms)" play_ms0 low "" ""
row "Main menu, idle, CPU per frame (ms)" menu low "" "under 5; still when nothing moves"
row "  frames per second there" menu_fps none "" ""
row "  CPU there (% of one core)" menu_load low "" ""
row "Character stage, CPU per frame (ms)" stage low "" "under 8"
row "  frames per second there" stage_fps none "" ""
row "CPU per frame on the READY? dialog, still (ms)" idle low "" "under 2"
row "  frames per second there" idle_fps none "" ""
row "  the same while the bend behind it swings (ms)" idle_swing low "" ""
row "Peak resident memory, windowed (MB)" rss low "103" "under 120"
row "Launch to first frame, windowed (ms)" start_window low "85-111" "under 200"
row "Launch to first frame, headless (ms)" start_headless low "" ""
row "  the first start ever, no sound cache (ms)" start_cold low "" ""
row "Launch to exit, 0.02 s headless run (ms)" short_headless low "" "under 30"
row "Headless bot play, one core (x real time)" headless high "" "at least 1000"
if [[ $skip_long -eq 0 ]]; then
    row "Long run, ms per simulated second, first sixth" long_first none "" ""
    row "Long run, ms per simulated second, last sixth" long_last none "" ""
    row "  last sixth / first sixth" long_ratio none "" "at most 1.2"
    echo
    echo "Long run of $long_minutes minutes, every continue paid (tree, from, to minute, ms per" \
        "simulated second, live objects):"
    printf "%s" "$long_rows"
fi
