# Sourced by the scripts that play the sanitized game over and over: builds it unless DASHLINE
# names one already, and sets the sanitizers up as the test suite does.
if [[ -z "${DASHLINE:-}" ]]; then
    cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDL_SANITIZE=ON \
        >/dev/null
    cmake --build build/check --target dashline >/dev/null
    DASHLINE=$PWD/build/check/app/dashline
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
