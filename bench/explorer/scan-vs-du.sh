#!/usr/bin/env bash
# Times `sorvane scan --category "User Cache"` on a home whose Library/Caches holds about
# 100,000 files (a generated tree) against `du -s` of that folder, hot cache, and prints as its
# last line "scan: du R" (R = mean wall time of the scan / of du). The home lives in a temporary
# folder that is removed at the end. The category reads nothing outside the home.
#
# usage: bench/explorer/scan-vs-du.sh [path/to/sorvane] [path/to/make_explorer_tree]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
sorvane=$(realpath "${1:-$repo/build/src/cli/sorvane}")
gen=$(realpath "${2:-$repo/build/bench/explorer/make_explorer_tree}")
for tool in "$sorvane" "$gen"; do
    [[ -x $tool ]] || { echo "missing $tool: build the project first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is missing (bench/packages.txt)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-scan-bench-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
home=$work/home
mkdir -p "$home/Library"
# A tenth of the entries are folders, so this makes about 100,000 files and links.
"$gen" "$home/Library/Caches" 112000
export HOME=$home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

csv=$work/times.csv
hyperfine -N --warmup 2 --runs 10 --export-csv "$csv" \
    -n scan "$sorvane scan --category 'User Cache'" \
    -n du "du -s $home/Library/Caches"
awk -F, '$1 != "command" { mean[$1] = $2; cpu[$1] = $5 + $6 }
    END { printf "processor time (user + system), scan / du: %.2f\n", cpu["scan"] / cpu["du"]
          printf "scan: du %.2f\n", mean["scan"] / mean["du"] }' "$csv"
