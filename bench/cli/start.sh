#!/usr/bin/env bash
# How fast a command-line run starts: `sorvane version` beside its floor, a C++ hello-world linked
# with the same engine libraries (cli_start_floor), with the shared libraries each maps; then, when
# build-run/ holds a build of `bash scripts/run.sh`, that script's start with nothing changed.
#
# usage: bench/cli/start.sh [build folder]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath "${1:-$repo/build}")
command -v hyperfine >/dev/null || { echo "hyperfine is missing (bench/packages.txt)." >&2; exit 1; }
cmake --build "$build" --target sorvane cli_start_floor >/dev/null
sorvane=$build/src/cli/sorvane
floor=$build/bench/cli/cli_start_floor
# A settings folder of its own: the run reads its settings at start.
work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-start-bench-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config

libraries() { ldd "$1" | grep -c '=>'; }
# The mean of the result in row $1 (from 1) of hyperfine's table, in milliseconds.
mean_ms() { awk -F, -v row="$(($1 + 1))" 'NR == row {print $2 * 1000}' "$work/times.csv"; }

hyperfine -N --warmup 20 --runs 300 --export-csv "$work/times.csv" \
    -n floor "$floor" -n "sorvane version" "$sorvane version" >/dev/null
floor_ms=$(mean_ms 1) version_ms=$(mean_ms 2)
printf 'floor            %6.2f ms   %3d shared libraries\n' "$floor_ms" "$(libraries "$floor")"
printf 'sorvane version  %6.2f ms   %3d shared libraries   (window module: %d more, loaded only for the window)\n' \
    "$version_ms" "$(libraries "$sorvane")" \
    "$(($(libraries "$build/modules/sorvane-window.so") - $(libraries "$sorvane")))"
awk -v a="$version_ms" -v b="$floor_ms" \
    'BEGIN {printf "sorvane version / floor: %.2fx   (goal: <= 3x)\n", a / b}'

if [[ -f $repo/build-run/sorvane-built ]]; then
    hyperfine -N --warmup 3 --runs 30 --export-csv "$work/times.csv" \
        -n run.sh "bash $repo/scripts/run.sh version" >/dev/null
    printf 'scripts/run.sh version, nothing changed: %.1f ms   (goal: well under 1 s)\n' \
        "$(mean_ms 1)"
else
    echo "scripts/run.sh: no build in build-run/ yet (run bash scripts/run.sh version once first)"
fi
