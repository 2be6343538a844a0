#!/usr/bin/env bash
# The browser edition: builds the game as a WebAssembly + WebGL2 page, or serves it.
#
#   scripts/web.sh            builds the page into build/web/site (and the headless game for
#                             node, build/web/game/app/dashline-node.js)
#   scripts/web.sh serve [PORT]  serves build/web/site on 127.0.0.1 and prints the address
#   scripts/web.sh test NATIVE   builds, plays the page in headless Chromium, and plays seeded
#                             runs with the headless build under node and with NATIVE (the
#                             desktop's dashline), which must report the same
#
# The page comes in two builds, and loads one: dashline.js runs on one thread and plays in any
# browser; dashline-threads.js runs the store's background work on a thread of its own, as the
# desktop does, and needs a page that is cross-origin isolated (the browser's condition for
# shared memory). Each has its own libraries.
#
# Everything the game links is built from Debian's own source packages with Debian's
# emscripten, once: the libraries are kept under build/web/prefix (one thread) and
# build/web/prefix-threads, so later runs only build the game. Nothing else is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
web=$root/build/web
jobs=${DL_WEB_JOBS:-4}

# Debian's emscripten runs its JavaScript tools with node, which finds their packages here.
export NODE_PATH=/usr/share/nodejs

if [[ "${1:-}" == serve ]]; then
    scripts/deps.sh web
    exec node scripts/web/serve.mjs "$web/site" "${2:-8080}"
fi
native=
if [[ "${1:-}" == test ]]; then
    native=$(realpath "${2:?usage: scripts/web.sh test NATIVE-DASHLINE}")
fi

scripts/deps.sh web
mkdir -p "$web/src"

# Source packages come through a list of our own, next to the build: the machine's apt
# configuration is left as it is (only its binary entries exist there, usually).
fetch_sources() {
    local apt=$web/apt
    mkdir -p "$apt/lists/partial" "$apt/parts"
    : >"$apt/empty.list"
    local opts=(-o Dir::Etc::SourceList="$apt/empty.list" -o Dir::Etc::SourceParts="$apt/parts"
                -o Dir::State::Lists="$apt/lists" -o Debug::NoLocking=1)
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/parts/src.sources"
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt/parts/src.list"
    fi
    apt-get -qq "${opts[@]}" update
    (cd "$web/src" && apt-get -qq "${opts[@]}" source "$@" 2>&1 | grep -v '^dpkg-source: info' || true)
}

# The unpacked tree of a source package (its folder is named after the package and version).
source_dir() {
    local dir
    dir=$(find "$web/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)
    [[ -n "$dir" ]] || { echo "error: no source of $1 under $web/src" >&2; exit 1; }
    echo "$dir"
}

# The build of the libraries in hand: use_variant single|threads sets where they go and how
# they are compiled (every object of a program with threads must be compiled for them).
use_variant() {
    variant=$1
    if [[ $variant == threads ]]; then
        prefix=$web/prefix-threads third=$web/third-threads emflags="-O2 -pthread"
    else
        prefix=$web/prefix third=$web/third emflags="-O2"
    fi
    mkdir -p "$prefix/lib" "$prefix/include" "$third"
}

em_cmake() {  # em_cmake NAME SRC ARGS...: configures, builds and installs a CMake project
    local name=$1 src=$2
    shift 2
    emcmake cmake -S "$src" -B "$third/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$emflags" -DCMAKE_CXX_FLAGS="$emflags" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$third/$name.log" 2>&1 ||
        { tail -30 "$third/$name.log"; exit 1; }
    cmake --build "$third/$name" -j "$jobs" >>"$third/$name.log" 2>&1 &&
        cmake --install "$third/$name" >>"$third/$name.log" 2>&1 ||
        { tail -30 "$third/$name.log"; exit 1; }
}

em_archive() {  # em_archive LIB FLAGS -- SOURCES...: compiles sources into lib/LIB.a
    local lib=$1
    shift
    local flags=() objs=() src obj
    while [[ $1 != -- ]]; do flags+=("$1"); shift; done
    shift
    local out=$third/$lib
    mkdir -p "$out"
    for src in "$@"; do
        obj=$out/$(basename "${src%.c}").o
        emcc $emflags "${flags[@]}" -c "$src" -o "$obj"
        objs+=("$obj")
    done
    rm -f "$prefix/lib/$lib.a"
    emar rcs "$prefix/lib/$lib.a" "${objs[@]}"
}

build_sdl2() {
    local threads=OFF
    [[ $variant == threads ]] && threads=ON
    em_cmake sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=$threads -DSDL_PTHREADS=$threads
}

build_freetype() {
    em_cmake freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    local src
    src=$(source_dir libsdl2-ttf)
    em_archive libSDL2_ttf -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -- "$src/SDL_ttf.c"
    cp "$src/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_sdl2_mixer() {
    # WAV and raw samples only: the game's sounds are synthesised.
    local src
    src=$(source_dir libsdl2-mixer)
    em_archive libSDL2_mixer -I"$prefix/include/SDL2" -I"$src/include" -I"$src/src" \
        -I"$src/src/codecs" -DMUSIC_WAV -- "$src"/src/*.c "$src"/src/codecs/load_*.c \
        "$src/src/codecs/music_wav.c" "$src/src/codecs/mp3utils.c"
    cp "$src/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

build_bullet() {
    em_cmake bullet "$(source_dir bullet)" -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
        -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
}

# Debian's source of SQLite is the full tree: the one-file amalgamation is made on the host
# first, once for both builds.
sqlite_amalgamation=$web/third/sqlite-amalgamation
make_sqlite_amalgamation() {
    local src amalg=$sqlite_amalgamation
    [[ -f $amalg/sqlite3.c || ( -f $web/third/sqlite.done && -f $web/third-threads/sqlite.done ) ]] &&
        return
    src=$(source_dir sqlite3)
    mkdir -p "$amalg"
    (cd "$amalg" && "$src/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
        { tail -30 "$amalg"/*.log; exit 1; }
}

build_sqlite() {
    # With threads, the store's checkpoint has a connection of its own on its thread, as on
    # the desktop; without, one thread reaches the database. No extensions to load.
    local safe=0
    [[ $variant == threads ]] && safe=1
    em_archive libsqlite3 -DSQLITE_THREADSAFE=$safe -DSQLITE_OMIT_LOAD_EXTENSION -- \
        "$sqlite_amalgamation/sqlite3.c"
    cp "$sqlite_amalgamation/sqlite3.h" "$prefix/include/"
}

# Each library is built once per build of the page; a stamp marks a finished one.
libraries=(sdl2 freetype sdl2_ttf sdl2_mixer bullet sqlite)
declare -A package=([sdl2]=libsdl2 [freetype]=freetype [sdl2_ttf]=libsdl2-ttf
                    [sdl2_mixer]=libsdl2-mixer [bullet]=bullet [sqlite]=sqlite3)

fetch_missing_sources() {
    local wanted=() lib
    for lib in "${libraries[@]}"; do
        [[ -f $web/third/$lib.done && -f $web/third-threads/$lib.done ]] && continue
        [[ -n $(find "$web/src" -maxdepth 1 -type d -name "${package[$lib]}-[0-9]*") ]] ||
            wanted+=("${package[$lib]}")
    done
    [[ ${#wanted[@]} -eq 0 ]] || fetch_sources "${wanted[@]}"
}

third_party() {  # third_party single|threads
    use_variant "$1"
    local lib
    for lib in "${libraries[@]}"; do
        [[ -f $third/$lib.done ]] && continue
        echo "Building $lib for the browser ($variant)"
        "build_$lib"
        touch "$third/$lib.done"
    done
    # Header-only, from the host's packages.
    [[ -d $prefix/include/glm ]] || cp -r /usr/include/glm "$prefix/include/"
    [[ -d $prefix/include/nlohmann ]] || cp -r /usr/include/nlohmann "$prefix/include/"
    # Copied only when it differs: a new copy's time would rebuild and relink the game.
    mkdir -p "$prefix/include/stb"
    cmp -s /usr/include/stb/stb_image_write.h "$prefix/include/stb/stb_image_write.h" ||
        cp /usr/include/stb/stb_image_write.h "$prefix/include/stb/"
}

# Both builds of the libraries at once: most of their time is configure scripts, which run
# one check after another on one core. Each takes half the compile jobs.
all_third_party() {
    fetch_missing_sources
    make_sqlite_amalgamation
    local jobs=$((jobs / 2 > 0 ? jobs / 2 : 1))
    third_party single &
    local single=$! status=0
    third_party threads &
    wait "$single" || status=1
    wait $! || status=1
    [[ $status -eq 0 ]] || { echo "error: a library did not build for the browser" >&2; exit 1; }
}

# The game: the page's (window back end over WebGL2) and the headless one for node.
build_game() {  # build_game single|threads FOLDER TARGET...
    use_variant "$1"
    local launcher=() threads=OFF
    [[ $variant == threads ]] && threads=ON
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
                                              -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    emcmake cmake -S "$root" -B "$web/$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDL_WINDOW=ON \
        -DDL_TESTS=OFF -DDL_BENCH=OFF -DDL_WEB_PREFIX="$prefix" -DDL_WEB_THREADS=$threads \
        "${launcher[@]}" >/dev/null
    cmake --build "$web/$2" -j "$jobs" --target "${@:3}"
}

assemble_site() {
    local site=$web/site
    rm -rf "$site.new"
    mkdir -p "$site.new"
    cp "$web"/game/app/dashline.{js,wasm,data} "$site.new/"
    cp "$web"/game-threads/app/dashline-threads.{js,wasm,data,worker.js} "$site.new/"
    cp scripts/web/index.html scripts/web/page.js scripts/web/manifest.webmanifest "$site.new/"
    node --no-experimental-fetch "$web/game/app/dashline-icons.js" "$site.new"
    node scripts/web/icons.mjs "$site.new"
    node scripts/web/offline.mjs "$site.new"
    rm -rf "$site"
    mv "$site.new" "$site"
    echo "The page is in $site; scripts/web.sh serve serves it"
}

# The same seeded runs, headless, in WebAssembly under node and natively: the same reports.
same_reports() {
    local tmp status=0
    tmp=$(mktemp -d)
    local runs=("--seed 1 --seconds 120" "--seed 7 --scene gamePlay --autoplay --seconds 300")
    for i in "${!runs[@]}"; do
        read -ra run <<<"${runs[$i]}"
        "$native" --headless --report "${run[@]}" --prefs "$tmp/native$i.db" >"$tmp/native$i.json"
        # node 20 would fetch the .wasm, which a file path does not allow.
        node --no-experimental-fetch "$web/game/app/dashline-node.js" --headless --report "${run[@]}" \
            --prefs "$tmp/web$i.db" >"$tmp/web$i.json"
        if cmp -s "$tmp/native$i.json" "$tmp/web$i.json"; then
            echo "[headless] ${runs[$i]}: the same report in WebAssembly and natively"
        else
            echo "[headless] ${runs[$i]}: the reports differ" >&2
            diff "$tmp/native$i.json" "$tmp/web$i.json" >&2 || true
            status=1
        fi
    done
    rm -rf "$tmp"
    return $status
}

all_third_party
build_game single game dashline dashline-node dashline-icons
build_game threads game-threads dashline
assemble_site
if [[ -n $native ]]; then
    same_reports
    node scripts/web/browser-test.mjs "$web/site" "$web/pictures"
fi
