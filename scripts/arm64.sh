#!/usr/bin/env bash
# Cross-builds the engine, the game and the test suite for 64-bit ARM Linux and runs the tests
# under user-mode emulation, with AddressSanitizer and UBSan as scripts/test.sh does. The
# window back end is built too; its tests skip themselves, as there is no display.
#
# The host's own packages stay as they are. The host gains only its cross compiler, emulator
# and sysroot tool (scripts/deps.sh arm64); the arm64 libraries are unpacked from Debian's arm64
# packages into a sysroot of their own (build/arm64/sysroot) without being installed, so no
# :arm64 package is ever installed beside the host's amd64 ones. Bullet is built there from
# Debian's source, as an Android build builds it (see build_bullet).
#
# Usage: scripts/arm64.sh [--fresh] [ctest arguments...]
#   --fresh  deletes the sysroot and the build first and starts from nothing.
# Reports how long each stage and the whole took, and the tests run, passed and skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs in the sysroot: the libraries of scripts/deps.sh, the test libraries,
# the sanitizers' runtimes and the font the text tests read.
sysroot_packages=(libc6-dev libstdc++-12-dev libasan8 libubsan1 libsqlite3-dev libglm-dev
    libbullet-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libstb-dev
    libgtest-dev libgmock-dev fonts-dejavu-core nlohmann-json3-dev)
mirror=${ARM64_MIRROR:-http://deb.debian.org/debian}
# The sysroot's release is the host's, so its C and C++ libraries match the cross compiler's.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

top=build/arm64
sysroot=$top/sysroot
build=$top/build
stamp=$sysroot/.dashline-packages

if [[ "${1:-}" == --fresh ]]; then
    shift
    rm -rf "$sysroot" "$build"
fi

stage_names=()
stage_tenths=()
started=$(date +%s%N)
tenths_since() { echo $((($(date +%s%N) - $1 + 50000000) / 100000000)); }
stage() {  # stage NAME COMMAND...: runs the command and keeps how long it took
    local name=$1 from
    shift
    echo "== $name"
    from=$(date +%s%N)
    "$@"
    stage_names+=("$name")
    stage_tenths+=("$(tenths_since "$from")")
}
seconds() { printf '%6d.%d s' $(($1 / 10)) $(($1 % 10)); }

make_sysroot() {
    local wanted="$release ${sysroot_packages[*]}"
    if [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
        echo "kept: $sysroot"
        return
    fi
    rm -rf "$sysroot"
    mkdir -p "$top"
    # "extract" unpacks the packages and their dependencies and runs none of their scripts, so
    # nothing arm64 is executed and no emulator needs registering with the kernel.
    local mode=()
    [[ $(id -u) -eq 0 ]] || mode=(--mode=unshare)
    local list
    list=$(IFS=,; echo "${sysroot_packages[*]}")
    mmdebstrap --quiet "${mode[@]}" --variant=extract --architectures=arm64 --include="$list" \
        "$release" "$sysroot" "$mirror"
    relink_absolute_symlinks
    echo "$wanted" >"$stamp"
}

# Some -dev packages link a library's .so to an absolute path (/lib/aarch64-linux-gnu/...),
# which from the host would point outside the sysroot: make each link relative, within it.
relink_absolute_symlinks() {
    local root link target
    root=$(realpath "$sysroot")
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$root$target")" "$link"
    done < <(find "$root" -type l -lname '/*' -print0)
}

# Debian's arm64 Bullet is built with fused multiply-adds, which x86-64 has not, so its sweeps
# answer a little differently and a seed and input script replay another run than on x86-64.
# An Android build compiles Bullet without them (docs/android.md), and so does this one: from
# Debian's source of the same version, in place of Debian's arm64 libraries in the sysroot.
bullet_libraries=(LinearMath BulletCollision BulletDynamics)
build_bullet() {
    local built=$sysroot/.dashline-bullet src=$PWD/$top/bullet
    if [[ -f "$built" ]]; then
        echo "kept: Bullet from source"
        return
    fi
    rm -rf "$src"
    mkdir -p "$src/lists" "$src/cache" "$src/parts"
    local keys=/usr/share/keyrings/debian-archive-keyring.gpg
    echo "deb-src [signed-by=$keys] $mirror $release main" >"$src/sources.list"
    # apt with sources and lists of its own: the host's stay as they are.
    local apt=(apt-get -qq -o Dir::Etc::SourceList="$src/sources.list"
               -o Dir::Etc::SourceParts="$src/parts" -o Dir::State::Lists="$src/lists"
               -o Dir::Cache="$src/cache" -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update
    (cd "$src" && "${apt[@]}" source --download-only bullet)
    tar -xf "$src"/bullet_*.orig.tar.* -C "$src"
    local tree
    tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'bullet*')
    cmake -S "$tree" -B "$src/build" -G Ninja --toolchain "$PWD/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-ffp-contract=off \
        -DBUILD_SHARED_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF >"$src/configure.log" 2>&1 ||
        { cat "$src/configure.log"; return 1; }
    nice cmake --build "$src/build" -j "$(nproc)" --target "${bullet_libraries[@]}" \
        >"$src/build.log" || { cat "$src/build.log"; return 1; }
    local lib version
    for lib in "${bullet_libraries[@]}"; do
        version=$(basename "$src/build/src/$lib/lib$lib.so".*.*)
        cp "$src/build/src/$lib/$version" "$sysroot/usr/lib/aarch64-linux-gnu/$version"
    done
    touch "$built"
}

# LeakSanitizer cannot follow threads under user-mode emulation; the host's suite checks leaks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

configure() {
    cmake -S . -B "$build" -G Ninja --toolchain cmake/aarch64-linux-gnu.cmake \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDL_SANITIZE=ON -DDL_BENCH=OFF >/dev/null
}

compile() {
    nice cmake --build "$build" -j "$(nproc)"
}

test_status=0
run_tests() {
    # No display, so the window tests skip themselves rather than drive a GL context under
    # emulation.
    (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY \
        nice ctest --output-on-failure -j "$(nproc)" "$@") | tee "$top/ctest.log" ||
        test_status=$?
}

stage "host packages" scripts/deps.sh arm64
stage "arm64 sysroot" make_sysroot
stage "Bullet from source" build_bullet
stage "configure" configure
stage "build" compile
stage "tests under emulation" run_tests "$@"
total=$(tenths_since "$started")

echo
echo "arm64 cross-build, $(qemu-aarch64 --version | head -1)"
for i in "${!stage_names[@]}"; do
    printf '  %-24s %s\n' "${stage_names[$i]}" "$(seconds "${stage_tenths[$i]}")"
done
printf '  %-24s %s\n' "total" "$(seconds "$total")"

# ctest counts a skipped test as passed; say them apart.
run=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$top/ctest.log")
failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of .*/\1/p' "$top/ctest.log")
skipped=$(grep -c '(Skipped)$' "$top/ctest.log" || true)
if [[ -n "$run" ]]; then
    echo "  tests run under emulation: $run"
    echo "$((run - failed - skipped)) passed, $failed failed, $skipped skipped"
fi
exit "$test_status"
