#!/usr/bin/env bash
# Times `sorvane scan --category "User Cache"` against `du -s -B1` of the cache folder, hot cache,
# in two homes: one whose Library/Caches holds about 100,000 files (a generated tree), and one whose
# Library/Caches holds 100 item folders of 1,000 small files each (many small folder measures). For
# the second it also checks that the scan's total equals du's total of the files' allocated bytes
# (the scan leaves out the folders' own blocks). Prints as its last line
# "scan: du R1; items: du R2, totals equal: yes|no" (R = mean wall time of the scan / of du). The
# homes live in a temporary folder that is removed at the end. The category reads nothing outside
# the home.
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
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Times the scan of one home against du of its cache folder; prints the ratio of mean wall times.
compare() {
    local home=$1 csv=$work/times-$2.csv
    HOME=$home hyperfine -N --warmup 2 --runs 10 --export-csv "$csv" \
        -n scan "$sorvane scan --category 'User Cache'" \
        -n du "du -s -B1 $home/Library/Caches" >&2
    awk -F, '$1 != "command" { mean[$1] = $2; cpu[$1] = $5 + $6 }
        END { printf "processor time (user + system), scan / du: %.2f\n", cpu["scan"] / cpu["du"] > "/dev/stderr"
              printf "%.2f\n", mean["scan"] / mean["du"] }' "$csv"
}

tree=$work/tree-home
mkdir -p "$tree/Library"
# A tenth of the entries are folders, so this makes about 100,000 files and links.
"$gen" "$tree/Library/Caches" 112000 >&2
r1=$(compare "$tree" tree)
echo "tree: du $r1"

items=$work/items-home
perl - "$items/Library/Caches" <<'PERL'
use strict; use warnings; use File::Path qw(make_path);
my $caches = shift; srand(11);
for my $i (1 .. 100) {
    my $dir = sprintf("%s/com.example.item%03d", $caches, $i);
    make_path($dir);
    for my $f (1 .. 1000) {
        open(my $fh, '>', "$dir/f$f.dat") or die "$dir/f$f.dat: $!";
        print $fh 'x' x (100 + int(rand(2900)));
        close($fh);
    }
}
PERL
r2=$(compare "$items" items)
scanned=$(HOME=$items "$sorvane" scan --category 'User Cache' --json |
    sed -n 's/.*"bytes": \([0-9]*\).*/\1/p')
files=$(find "$items/Library/Caches" -type f -print0 | du -c -B1 --files0-from=- | tail -n 1 | cut -f1)
equal=no
[[ $scanned == "$files" ]] && equal=yes
echo "items: du $r2; totals: scan $scanned, du of the files $files"
echo "scan: du $r1; items: du $r2, totals equal: $equal"
