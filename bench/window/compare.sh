#!/usr/bin/env bash
# The window's start beside the floor and two Qt desktop peers, under Xvfb with a private session
# bus: for each program, the median over several runs of the time from exec to the first map of
# its main window (map_watch, an X event watcher) and of its resident memory 2 s after that map.
# The floor is a minimal Qt Widgets window of the same size built the same way; the peers are
# Debian's stacer and qdirstat (installed when missing). sorvane opens on a fixture home with the
# introduction done, so its main window is what maps. Everything lives in a temporary folder.
#
# usage: bench/window/compare.sh [build folder] [runs]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$repo/build}")
runs=${2:-7}

if [[ ${SORVANE_BENCH_INSIDE:-} != 1 ]]; then
    bash "$repo/scripts/install-deps.sh" "$repo/bench/packages.txt"
    cmake --build "$build" --target map_watch minimal_window sorvane >/dev/null
    # A home of its own for every program and for what the session bus starts (a keyring).
    work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-window-bench-XXXXXX")
    trap 'rm -rf -- "$work"' EXIT
    mkdir -p "$work/home/.config/sorvane" "$work/empty" "$work/runtime"
    chmod 700 "$work/runtime"
    cat >"$work/home/.config/sorvane/com.sorvane.app.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Sorvane.OnboardingComplete</key><true/></dict></plist>
PLIST
    SORVANE_BENCH_INSIDE=1 SORVANE_BENCH_WORK=$work HOME=$work/home \
        XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime \
        dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
        bash "${BASH_SOURCE[0]}" "$build" "$runs"
    exit
fi
work=$SORVANE_BENCH_WORK
unset QT_QPA_PLATFORM

watch=$build/bench/window/map_watch
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# measure NAME COMMAND...: one warm-up run, then $runs measured ones.
declare -A map rss
measure() {
    local name=$1
    shift
    "$watch" -- "$@" >/dev/null 2>&1 || true
    local maps=() sizes=()
    for ((i = 0; i < runs; i++)); do
        local line
        line=$("$watch" -- "$@" 2>/dev/null) || { echo "$name: no window mapped" >&2; return 1; }
        maps+=("$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")")
        sizes+=("$(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$line")")
    done
    map[$name]=$(printf '%s\n' "${maps[@]}" | median)
    rss[$name]=$(printf '%s\n' "${sizes[@]}" | median)
    printf '%-9s first map %7.1f ms   resident 2 s later %6.1f MB\n' "$name" "${map[$name]}" \
        "$(awk -v kb="${rss[$name]}" 'BEGIN {print kb / 1024}')"
}

measure floor "$build/bench/window/minimal_window"
measure sorvane "$build/src/cli/sorvane"
measure stacer stacer
measure qdirstat qdirstat "$work/empty"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo
echo "sorvane / floor:    time $(ratio "${map[sorvane]}" "${map[floor]}")x   memory $(ratio "${rss[sorvane]}" "${rss[floor]}")x   (goal: time <= 2x)"
echo "sorvane / stacer:   time $(ratio "${map[sorvane]}" "${map[stacer]}")x   memory $(ratio "${rss[sorvane]}" "${rss[stacer]}")x   (goal: <= 0.5x)"
echo "sorvane / qdirstat: time $(ratio "${map[sorvane]}" "${map[qdirstat]}")x   memory $(ratio "${rss[sorvane]}" "${rss[qdirstat]}")x   (goal: <= 0.5x)"
echo "sorvane idle memory: $(awk -v kb="${rss[sorvane]}" 'BEGIN {printf "%.1f", kb / 1024}') MB   (goal: <= 60 MB)"
