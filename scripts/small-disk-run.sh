#!/usr/bin/env bash
# The saved progress on a nearly full disk: the bot plays SECONDS of the run scene with its
# store on a disk with 256 KiB free, and again on a roomy disk, on the same course; both end
# with the same saved progress (coins, best distance, every counter) or the script fails.
#
#   scripts/small-disk-run.sh [SECONDS] [SEED]      (defaults: 900 simulated seconds, seed 4)
#
# The small disk is a tmpfs mounted in a mount namespace of its own (unshare; as root, or
# through a user namespace where the system allows one), so nothing outside sees it.
# DASHLINE=path/to/dashline uses that program; otherwise a Release build is made in
# build/release. FREE_KIB=N leaves N KiB free instead of 256. ROOM_AFTER=S frees the disk S
# wall seconds into the run: a disk full from the start (FREE_KIB=0, less than the 32 KiB the
# log's index takes) saves once there is room.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-900}
seed=${2:-4}
free_kib=${FREE_KIB:-256}
room_after=${ROOM_AFTER:-}

if [[ -z "${DASHLINE:-}" ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_TESTS=OFF >/dev/null
    cmake --build build/release --target dashline >/dev/null
    DASHLINE=$PWD/build/release/app/dashline
fi
if [[ $(id -u) -eq 0 ]]; then namespace=(unshare -m); else namespace=(unshare -rm); fi
if ! "${namespace[@]}" true 2>/dev/null; then
    echo "skipped: no mount namespace here (unshare -m needs root or user namespaces)" >&2
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=("$DASHLINE" --headless --scene gamePlay --autoplay --seed "$seed" --seconds "$seconds"
      --report)

echo "roomy disk: $seconds s of bot play, seed $seed"
"${play[@]}" --prefs "$work/roomy.db" >"$work/roomy.json" 2>"$work/roomy.log"
"$DASHLINE" prefs dump --prefs "$work/roomy.db" >"$work/roomy.txt"

echo "small disk: the same with $free_kib KiB free"
# In the namespace: a 1 MiB tmpfs, filled up to the room asked for, the run, and the dump.
"${namespace[@]}" bash -s -- "$work" "$free_kib" "$room_after" "${play[@]}" >"$work/small.txt" \
    2>"$work/small.log" <<'INSIDE'
set -euo pipefail
work=$1 free_kib=$2 room_after=$3
shift 3
disk=$work/disk
mkdir -p "$disk"
mount -t tmpfs -o size=1M dashline-small "$disk"
used_kib=$(df -k --output=avail "$disk" | tail -n 1)
dd if=/dev/zero of="$disk/filler" bs=1K count=$((used_kib - free_kib)) status=none
echo "free before the run: $(df -k --output=avail "$disk" | tail -n 1) KiB" >&2
if [[ -n $room_after ]]; then
    (sleep "$room_after"; rm -f "$disk/filler"; echo "the disk has room again" >&2) &
fi
"$@" --prefs "$disk/prefs.db" >"$work/small.json"
wait
echo "free after the run: $(df -k --output=avail "$disk" | tail -n 1) KiB" >&2
"$1" prefs dump --prefs "$disk/prefs.db"
INSIDE

grep -E "^free" "$work/small.log"
grep -E "Saved progress|Cannot save" "$work/small.log" | sort | uniq -c || true
for key in TotalCoins BestDistance; do
    printf '%-13s roomy %-12s small %s\n' "$key" \
        "$(awk -F'\t' -v k="$key" '$1 == k { print $3 }' "$work/roomy.txt")" \
        "$(awk -F'\t' -v k="$key" '$1 == k { print $3 }' "$work/small.txt")"
done
if diff -u "$work/roomy.txt" "$work/small.txt"; then
    echo "same saved progress on both disks ($(wc -l <"$work/roomy.txt") keys)"
else
    echo "the small disk saved something else" >&2
    exit 1
fi
