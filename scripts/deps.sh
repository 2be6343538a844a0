#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh game|test
set -euo pipefail

common=(cmake ninja-build g++ pkg-config libsqlite3-dev libglm-dev libbullet-dev
        libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev
        libstb-dev libgl1-mesa-dri)
test_only=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth sox)

wanted=("${common[@]}")
if [[ "${1:-game}" == test ]]; then wanted+=("${test_only[@]}"); fi

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "error: missing packages (${missing[*]}) and neither root nor sudo is available;" \
         "install them with your package manager and run again" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
