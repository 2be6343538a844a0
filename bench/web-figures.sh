#!/usr/bin/env bash
# The browser edition's figures beside the desktop build's, in one run:
#   bench/web-figures.sh
# Page load to the first frame and to the menu, frames per second and CPU per frame of a
# bot-played run at 540x960 in headless Chromium under SwiftShader, the desktop build's CPU
# per frame for the same run at the same size (Xvfb, Mesa's software renderer), and the
# download size. Both run pinned to two cores (taskset -c 0,1, LP_NUM_THREADS=2).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
scripts/deps.sh test
cmake -S . -B build/speed -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_TESTS=OFF -DDL_BENCH=OFF >/dev/null
cmake --build build/speed --target dashline >/dev/null

echo "== browser (headless Chromium, SwiftShader)"
LP_NUM_THREADS=2 taskset -c 0,1 node scripts/web/figures.mjs build/web/site

echo "== desktop (Xvfb, Mesa's software renderer)"
seconds=22
out=$(LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a -s "-screen 0 800x1400x24" \
      /usr/bin/time -f "TIME %U %S" build/speed/app/dashline --autoplay --scene gamePlay --seed 7 \
      --size 540x960 --seconds $seconds --report --prefs "$(mktemp -d)/prefs.db" 2>&1)
frames=$(grep -o '"frames": [0-9]*' <<<"$out" | head -1 | grep -o '[0-9]*$')
cpu=$(grep '^TIME' <<<"$out" | awk '{print $2 + $3}')
awk -v c="$cpu" -v f="$frames" -v s="$seconds" \
    'BEGIN {printf "run at 540x960: %.1f fps, %.1f ms of CPU a frame (start-up included)\n", f / s, c * 1000 / f}'
