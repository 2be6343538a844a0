#!/usr/bin/env bash
# Checks that the test suite's names stay the same from one listing to the next: builds the
# tests, lists them with `ctest -N`, links every test program again (which lists its cases
# afresh), lists them a second time and compares. Also refuses a name that carries a printed
# parameter or ends in a bare case number (a parameterised suite without names; see
# tests/support/CaseNames.h).
#
#   scripts/test-names.sh [BUILD]      (default build/names: a fresh build without sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/names}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    scripts/deps.sh test
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDL_BENCH=OFF >/dev/null
fi
cmake --build "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

list_names() {
    (cd "$build" && ctest -N) | sed -n 's/^ *Test *#[0-9]*: //p'
}

list_names >"$work/first"
# Each test program lists its cases when it is linked; linking them all again lists them anew.
find "$build/tests" -name '*\[1\]_tests.cmake' | while read -r listing; do
    program=${listing%\[1\]_tests.cmake}
    rm -f "$program"
done
cmake --build "$build" >/dev/null
list_names >"$work/second"

status=0
count=$(wc -l <"$work/first")
if [[ "$count" -eq 0 ]]; then
    echo "no tests are listed in $build" >&2
    exit 1
fi
if ! diff -u "$work/first" "$work/second" >"$work/diff"; then
    echo "test names changed between two listings:" >&2
    cat "$work/diff" >&2
    status=1
fi
if grep -E 'GetParam|byte object|/[0-9]+$' "$work/first" >"$work/unnamed"; then
    echo "parameterised cases without readable names:" >&2
    cat "$work/unnamed" >&2
    status=1
fi
duplicates=$(sort "$work/first" | uniq -d)
if [[ -n "$duplicates" ]]; then
    echo "test names listed twice:" >&2
    echo "$duplicates" >&2
    status=1
fi
[[ $status -eq 0 ]] && echo "$count test names, the same in both listings"
exit $status
