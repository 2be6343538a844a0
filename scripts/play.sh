#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to dashline.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh game
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_TESTS=OFF >/dev/null
cmake --build build/release --target dashline
exec build/release/app/dashline "$@"
