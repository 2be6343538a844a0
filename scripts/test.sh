#!/usr/bin/env bash
# Checks the module graph, builds everything optimised with warnings as errors and with
# AddressSanitizer and UBSan, and runs the whole test suite on the sanitized build.
# Rendering tests run under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# The modules depend one way, but for the cycles the script lists with their reasons.
scripts/module-graph.sh --quiet
# A warning fails the check: first the optimised build, where GCC finds the most.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_WERROR=ON >/dev/null
cmake --build build/release
build=build/check
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDL_SANITIZE=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd "$build"
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)" "$@"
