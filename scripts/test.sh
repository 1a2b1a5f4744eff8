#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the end-to-end tests in a normal
# build with warnings as errors, then every unit and widget test under AddressSanitizer and
# UndefinedBehaviorSanitizer in a clang build, with the fuzz harnesses.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh scripts/packages.txt scripts/test-packages.txt
jobs=$(nproc)

# Some tests run again under LANG=en_US.UTF-8 and sv_SE.UTF-8; generate those locales when the
# machine lacks them (idempotent; it needs root, and the tests read LANG even without them).
for name in en_US sv_SE; do
    if ! locale -a 2>/dev/null | grep -qix "$name.utf-\?8"; then
        if [[ $(id -u) -eq 0 ]]; then
            localedef -i "$name" -c -f UTF-8 -A /usr/share/locale/locale.alias "$name.UTF-8"
        else
            echo "Locale $name.UTF-8 is missing; run: sudo localedef -i $name -f UTF-8 $name.UTF-8" >&2
        fi
    fi
done

# Runs a command with the machine's /usr/local/bin and /opt/homebrew hidden behind empty folders
# (in a private mount namespace), so that no test can ever start a real tool installed there, such
# as docker. Without namespaces the command runs as it is.
isolated() {
    if [[ $(id -u) -eq 0 ]] && unshare --mount --propagation private true 2>/dev/null; then
        unshare --mount --propagation private bash -c '
            for dir in /usr/local/bin /opt/homebrew; do
                [[ -d $dir ]] && mount -t tmpfs -o ro,mode=0755 sorvane-hidden "$dir"
            done
            exec "$@"' isolated "$@"
    else
        "$@"
    fi
}

# The widget tests and the screenshot gallery draw off screen, never on a real display.
export QT_QPA_PLATFORM=offscreen

# Each phase reports the wall time it took and the processor time (user + system) of everything
# it ran, with the machine's load: on a shared machine the wall time alone says little.
# The user and system time of this shell's finished children (and theirs), in seconds.
children_cpu_seconds() {
    awk -v tick="$(getconf CLK_TCK)" '{ printf "%d", ($16 + $17) / tick }' /proc/$$/stat
}
summary=("$(printf '%-16s %s processors, load %s' start "$jobs" "$(cut -d' ' -f1-3 /proc/loadavg)")")
phase() {
    local name=$1 wall cpu
    shift
    wall=$SECONDS cpu=$(children_cpu_seconds)
    "$@"
    wall=$((SECONDS - wall)) cpu=$(($(children_cpu_seconds) - cpu))
    summary+=("$(printf '%-16s %6d s wall %7d s CPU   load %s' "$name" "$wall" "$cpu" \
        "$(cut -d' ' -f1-3 /proc/loadavg)")")
    echo "== $name: $wall s wall, $cpu s CPU (user + system)"
}
trap 'printf "%s\n" "${summary[@]}"' EXIT

# The normal build is what the run command builds, optimised, with the end-to-end tests that run the
# real executable and its window, the gallery and the checks of installs and translations. The unit
# and widget tests run once, in the instrumented build below, which catches more in them; the
# benchmarks are built by the scripts that run them. Line tables are all the debug information a
# failure's backtrace needs; full debug information would cost a third of the compile time.
normal_build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DSORVANE_WERROR=ON \
        -DSORVANE_UNIT_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF >/dev/null
    cmake --build build -j "$jobs"
}
phase "normal build" normal_build
phase "normal tests" isolated ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

# Every unit and widget test, instrumented (Qt and the system libraries are not), and the fuzz
# harnesses of the parsers of outside input: each replays its seeds and saved reproducers, then
# fuzzes for a few seconds. The end-to-end tests run in the normal build only. Built with clang 14,
# which compiles the instrumented code in little more than half the time GCC takes (and adds its
# warnings to GCC's), and with libFuzzer.
sanitizer_build() {
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DSORVANE_WERROR=ON -DSORVANE_SANITIZE=ON -DSORVANE_FUZZ=ON -DSORVANE_BUILD_BENCH=OFF \
        >/dev/null
    cmake --build build-asan -j "$jobs"
}
phase "sanitizer build" sanitizer_build
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
phase "sanitizer tests" isolated ctest --test-dir build-asan --output-on-failure -j "$jobs" \
    --timeout 600 -LE e2e
