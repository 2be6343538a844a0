#!/usr/bin/env bash
# Attacks on the saved progress, as a reliability tester makes them: copies of the game killed
# with SIGKILL at random moments while they buy a character and upgrades, and two copies
# started at once on one store, one buying the character while the other buys upgrades. After
# every trial the store must read back (`prefs dump` exits 0) and its coins must match what is
# owned: 200000 at the start, less 10000 for the character and 1000, 2000, 3000, 4000 for the
# magnet levels, with the magnet's price and in-run value one step per level.
#
#   scripts/store-attacks.sh [TRIALS]      (default 100 of each kind)
#
# Uses the sanitized build of scripts/test.sh (build/check), or DASHLINE=path/to/dashline.
# Each failing trial keeps its store in $ATTACK_KEEP (default build/attack-failures).
set -euo pipefail
cd "$(dirname "$0")/.."

trials=${1:-100}
keep=${ATTACK_KEEP:-$PWD/build/attack-failures}
. scripts/sanitized-dashline.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/prefs.db
mkdir -p "$keep"

# The menu's buttons by name, from the main menu on: the character, then the magnet levels.
cat >"$work/character.txt" <<'EOF'
0.5 click GameModeS
1 click Next
1.5 click Buy
2 click YES
2.5 click Back
EOF
cat >"$work/upgrades.txt" <<'EOF'
0.5 click Store
1 click BuyMagnet
1.5 click BuyMagnet
2 click BuyMagnet
2.5 click BuyMagnet
EOF
{ cat "$work/character.txt"; awk '{ $1 += 2.5; print }' "$work/upgrades.txt"; } >"$work/both.txt"

game() {  # INPUT SECONDS: that much of the menu with that input
    "$DASHLINE" --headless --scene MainMenu --seconds "$2" --prefs "$store" --input "$1"
}

saved() {
    awk -F'\t' -v k="$1" -v d="$2" '$1 == k { v = $3 } END { print (v == "" ? d : v) }' \
        "$work/dump.txt"
}

fresh_store() {
    rm -f "$store" "$store"-*
    "$DASHLINE" prefs set TotalCoins int 200000 --prefs "$store"
    "$DASHLINE" prefs set startDailes int 1 --prefs "$store"  # no mission level to pay
}

failures=0
fail() {
    local dir=$keep/$1-$2
    mkdir -p "$dir"
    cp "$store"* "$work"/*.err "$dir/" 2>/dev/null || true
    failures=$((failures + 1))
    echo "FAILED ($1, trial $2): $3 (kept in $dir)"
}

# The store reads back, and the coins match what is owned.
check_store() {
    if ! "$DASHLINE" prefs dump --prefs "$store" >"$work/dump.txt" 2>"$work/dump.err"; then
        fail "$1" "$2" "the saved progress no longer reads"
        return
    fi
    local owned level coins expected
    owned=$(saved isPlayer1Purchased 0)
    level=$(saved MagnetPower 0)
    coins=$(saved TotalCoins 0)
    expected=$((200000 - owned * 10000 - 1000 * level * (level + 1) / 2))
    if ((coins != expected)); then
        fail "$1" "$2" "TotalCoins $coins with character $owned and magnet level $level" \
            "(expected $expected)"
    elif (($(saved MagnetCost 1000) != 1000 * (level + 1))); then
        fail "$1" "$2" "MagnetCost $(saved MagnetCost 1000) at magnet level $level"
    elif (($(saved MagnetCount_Ingame 1) != 1 + 2 * level)); then
        fail "$1" "$2" "MagnetCount_Ingame $(saved MagnetCount_Ingame 1) at level $level"
    fi
}

# A full run of the purchases, to know how long one takes.
fresh_store
start=$(date +%s%N)
game "$work/both.txt" 5.5 >/dev/null 2>"$work/game.err"
span_ms=$((($(date +%s%N) - start) / 1000000))
check_store timing 0

killed=0
for ((trial = 1; trial <= trials; trial++)); do
    fresh_store
    game "$work/both.txt" 5.5 >/dev/null 2>"$work/game.err" &
    pid=$!
    sleep "$(awk -v s="$RANDOM" -v span="$span_ms" 'BEGIN { printf "%.3f", s / 32768 * span / 1000 }')"
    if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true
    check_store killed "$trial"
done

refused=0
for ((trial = 1; trial <= trials; trial++)); do
    fresh_store
    game "$work/character.txt" 3 >/dev/null 2>"$work/first.err" &
    first=$!
    codes=(0 0)
    game "$work/upgrades.txt" 3 >/dev/null 2>"$work/second.err" || codes[1]=$?
    wait "$first" || codes[0]=$?
    # Whichever reached the store first plays; the other, if it came while the first ran,
    # says so and exits 1.
    for copy in 0 1; do
        err=$work/$([[ $copy == 0 ]] && echo first || echo second).err
        if ((codes[copy] == 1)) && grep -q "another copy of the game is running" "$err"; then
            refused=$((refused + 1))
        elif ((codes[copy] != 0)); then
            fail two-copies "$trial" "copy $((copy + 1)) exited ${codes[copy]}"
        fi
    done
    ((codes[0] == 0 || codes[1] == 0)) || fail two-copies "$trial" "neither copy played"
    check_store two-copies "$trial"
done

echo "store attacks: $trials purchase runs killed at random ($killed before they ended)," \
    "$trials pairs of copies on one store ($refused second copies refused), $failures failed"
((failures == 0))
