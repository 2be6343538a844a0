#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh game|test|arm64|web
set -euo pipefail

common=(cmake ninja-build g++ pkg-config libsqlite3-dev libglm-dev libbullet-dev
        libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev
        libstb-dev libgl1-mesa-dri nlohmann-json3-dev)
test_only=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth sox python3)
# The arm64 cross-build (scripts/arm64.sh): host tools only. Its arm64 libraries are unpacked
# into a sysroot of their own, never installed on the host.
arm64=(cmake ninja-build pkg-config g++-aarch64-linux-gnu qemu-user mmdebstrap)
# The browser edition (scripts/web.sh): emscripten, the tools that unpack Debian's source
# packages and make SQLite's one-file source, the font the page packs, and the browser its
# test drives.
web=(cmake ninja-build pkg-config make emscripten dpkg-dev tcl libglm-dev libstb-dev nlohmann-json3-dev
     fonts-dejavu-core chromium)

case "${1:-game}" in
    game) wanted=("${common[@]}") ;;
    test) wanted=("${common[@]}" "${test_only[@]}") ;;
    arm64) wanted=("${arm64[@]}") ;;
    web) wanted=("${web[@]}") ;;
    *) echo "usage: scripts/deps.sh game|test|arm64|web" >&2; exit 2 ;;
esac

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
install=(apt-get install -qq --no-install-recommends "${missing[@]}")
"${as_root[@]}" apt-get update -qq
# Other work on this machine may rely on what is installed: an install that would take any
# package away stops here instead.
removed=$("${as_root[@]}" "${install[@]}" --simulate | awk '$1 == "Remv" {print $2}')
if [[ -n "$removed" ]]; then
    echo "error: installing ${missing[*]} would remove ${removed//$'\n'/ };" \
         "install them by hand" >&2
    exit 1
fi
"${as_root[@]}" "${install[@]}" -y
