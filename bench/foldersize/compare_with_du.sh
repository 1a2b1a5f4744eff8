#!/usr/bin/env bash
# Times the scan engine's folder measure against `du -s -B1` on one generated tree (hot cache),
# prints both byte totals and the ratio of mean times (ours / du; at most 1.0 is the target).
#
# usage: bench/foldersize/compare_with_du.sh [build folder] [files] [folders]
set -euo pipefail
build=${1:-build}
files=${2:-200000}
folders=${3:-20000}
gen="$build/bench/foldersize/make_fixture_tree"
measure="$build/bench/foldersize/measure_folder"
for tool in "$gen" "$measure"; do
    [[ -x $tool ]] || { echo "missing $tool: build the project first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-bench-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
tree="$work/tree"
echo "generating $files files in $folders folders under $tree"
"$gen" "$tree" "$files" "$folders"

ours=$("$measure" "$tree")
# du counts folders and link entries too, and hidden entries; the measure counts regular files
# only, outside hidden entries. Take du over the visible entries and remove what only it counts.
du_visible=$(du -s -B1 --exclude='.*' "$tree" | cut -f1)
non_files=$(find "$tree" -name '.*' -prune -o \( -type d -o -type l \) -printf '%b\n' |
    awk '{ s += $1 } END { printf "%d", s * 512 }')
expected=$((du_visible - non_files))
echo "measure_folder total:            $ours bytes"
echo "du (visible, files only) total:  $expected bytes"
if [[ $ours == "$expected" ]]; then echo "totals agree"; else echo "TOTALS DIFFER"; fi

csv="$work/times.csv"
hyperfine -N --warmup 3 --runs 15 --export-csv "$csv" \
    "$measure $tree" "du -s -B1 $tree" >/dev/null
awk -F, 'NR == 2 { ours = $2 } NR == 3 { du = $2 }
    END {
        printf "mean time: measure_folder %.1f ms, du %.1f ms\n", ours * 1000, du * 1000
        printf "ratio (measure_folder / du): %.2f\n", ours / du
    }' "$csv"
