#!/usr/bin/env bash
# Times the duplicate finder's scan against fdupes -r, jdupes -r and rmlint on one generated tree
# (hot cache), measures its hashing throughput against OpenSSL's single-core SHA-256 and against
# `openssl dgst -sha256` and coreutils' sha256sum run over the same candidate files, and checks
# that its groups are fdupes' groups. A second small tree of large duplicates shows the hashing
# loop itself, where per-file costs do not count.
#
# It also times the scan up to its first hashing report (the walk and the size buckets) against
# `find -printf '%s'` walking the same tree.
#
# usage: bench/duplicates/compare.sh [build folder] [files] [scale]
# (`scale` multiplies the files' lengths: 20000 files at scale 6 make a tree of about 1.5 GB.)
# The last line reads:
# duplicates: fdupes R1, jdupes R2, rmlint R3, sha256 T%, groups equal to fdupes: yes|no;
#   before hashing P s, find F s (W)
# where R is our wall time divided by theirs, T the bytes per second of our hashing phase as a
# share of `openssl dgst -sha256` (one core) hashing the same candidate files, P the time of our
# scan before its first hashing report, F find's time and W = P / F. The tools run in RUNS rounds
# (default 3), each timing every tool once in turn; the figures are medians over the rounds, the
# ratios medians of the rounds' ratios. With many small files both are bound by the cost per
# file; the large-file line and `openssl speed` show the hashing itself.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
files=${2:-100000}
scale=${3:-1}
runs=${RUNS:-3}

# The tools compared with, installed when missing (as root).
bash "$root/scripts/install-deps.sh" "$root/bench/packages.txt"

gen="$build/bench/duplicates/make_duplicate_tree"
ours="$build/bench/duplicates/find_duplicates"
if [[ ! -x $gen || ! -x $ours ]]; then
    [[ -f $build/build.ninja ]] ||
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target make_duplicate_tree find_duplicates >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-duplicates-bench-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
tree="$work/tree"
echo "generating $files files under $tree"
"$gen" "$tree" "$files" "$scale"

# One group a line, its paths sorted and joined, the lines sorted: the same set of groups gives
# the same text whatever order each tool lists them in.
normalize() {
    awk 'BEGIN { g = 1 } /^$/ { g++; next } { print g "\t" $0 }' "$1" |
        LC_ALL=C sort -t "$(printf '\t')" -k1,1n -k2 |
        awk -F '\t' '$1 != g { if (NR > 1) print line; g = $1; line = "" }
                     { line = line $2 "|" } END { if (NR > 0) print line }' |
        LC_ALL=C sort
}

# The first runs also bring the tree into the page cache.
"$ours" "$tree" --groups "$work/ours.groups" --candidates "$work/candidates" >"$work/ours.txt"
fdupes -r -q "$tree" >"$work/fdupes.groups"
cat "$work/ours.txt"
if cmp -s <(normalize "$work/ours.groups") <(normalize "$work/fdupes.groups"); then
    equal=yes
else
    equal=no
    diff <(normalize "$work/ours.groups") <(normalize "$work/fdupes.groups") | head -20 >&2 || true
fi
candidate_bytes=$(sed -n 's/.*bytes_hashed=\([0-9]*\).*/\1/p' "$work/ours.txt")
candidate_count=$(tr -cd '\0' <"$work/candidates" | wc -c)
echo "groups: ours $(normalize "$work/ours.groups" | wc -l), fdupes $(normalize "$work/fdupes.groups" | wc -l), equal: $equal"
echo "candidates: $candidate_count files, $candidate_bytes bytes"

# The hashing limit: OpenSSL's SHA-256 on one core, 1 MiB at a time, in MB/s.
limit=$(openssl speed -evp sha256 -bytes 1048576 -seconds 3 2>/dev/null |
    awk '$1 == "sha256" { v = $2; sub(/k$/, "", v); printf "%.0f", v / 1000 }')

# Large duplicates: the hashing loop with almost no per-file cost.
large="$work/large"
mkdir -p "$large"
for i in 1 2 3 4; do
    head -c $((48 << 20)) /dev/urandom >"$large/big$i"
    cp "$large/big$i" "$large/copy$i"
done
"$ours" "$large" >/dev/null
large_line=$("$ours" "$large")
large_bytes=$(sed -n 's/.*bytes_hashed=\([0-9]*\).*/\1/p' <<<"$large_line")
large_hash=$(sed -n 's/.*hash_seconds=\([0-9.]*\).*/\1/p' <<<"$large_line")
large_openssl=$( { TIMEFORMAT=%R; time openssl dgst -sha256 "$large"/* >/dev/null; } 2>&1)
awk -v b="$large_bytes" -v h="$large_hash" -v o="$large_openssl" -v l="$limit" 'BEGIN {
    printf "large files (%.0f MB): ours %.0f MB/s, openssl dgst %.0f MB/s, openssl speed %d MB/s (%.0f%%)\n",
        b / 1e6, b / 1e6 / h, b / 1e6 / o, l, 100 * b / 1e6 / h / l }'

# Rounds, each timing every tool once in turn, so that a change of the machine's load meets all
# of them alike; the ratios are medians of the rounds' ratios. Our scan also tells the time before
# its first hashing report, and find walks the tree in the same round.
median() {
    sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
timed() { { TIMEFORMAT=%R; time "$@" >/dev/null 2>&1; } 2>&1; }
: >"$work/rounds"
for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    line=$("$ours" "$tree")
    wall=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
    scan=$(sed -n 's/.* seconds=\([0-9.]*\) hash_seconds=\([0-9.]*\).*/\1 \2/p' <<<"$line")
    echo "$wall $scan $(timed find "$tree" -printf '%s\n') $(timed fdupes -r -q "$tree")" \
        "$(timed jdupes -r -q "$tree") $(timed rmlint -o "json:$work/rmlint.json" "$tree")" \
        >>"$work/rounds"
done
# Columns: ours (the whole program), its scan, the scan's hashing, find, fdupes, jdupes, rmlint.
column() { awk -v c="$1" '{ print $c }' "$work/rounds" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rounds" | median; }
hash_median=$(column 3)
prehash=$(awk '{ print $2 - $3 }' "$work/rounds" | median)
find_median=$(column 4)

# The hashing references: the same candidate files through openssl and coreutils, one core.
csv="$work/times.csv"
hyperfine -N --warmup 1 --runs "$runs" --export-csv "$csv" \
    "xargs -0 -a $work/candidates openssl dgst -sha256" \
    "xargs -0 -a $work/candidates sha256sum" >/dev/null

uptime
echo "median wall time: ours $(column 1) s, find $find_median s, fdupes $(column 5) s," \
    "jdupes $(column 6) s, rmlint $(column 7) s ($runs rounds)"
awk -F, -v bytes="$candidate_bytes" -v hash="$hash_median" -v limit="$limit" \
    -v count="$candidate_count" '
    NR == 2 { openssl = $4 } NR == 3 { coreutils = $4 }
    END {
        mb = bytes / 1e6
        printf "hashing %.0f MB in %d files: ours %.0f MB/s (hashing phase %.2f s); over the same files openssl dgst %.0f MB/s, sha256sum %.0f MB/s; openssl speed %d MB/s\n",
            mb, count, mb / hash, hash, mb / openssl, mb / coreutils, limit
        printf "%.0f\n", 100 * openssl / hash > "'"$work/share"'"
    }' "$csv"
printf 'duplicates: fdupes %.2f, jdupes %.2f, rmlint %.2f, sha256 %s%%, groups equal to fdupes: %s;' \
    "$(ratio 1 5)" "$(ratio 1 6)" "$(ratio 1 7)" "$(cat "$work/share")" "$equal"
printf ' before hashing %.2f s, find %.2f s (%.2f)\n' "$prehash" "$find_median" \
    "$(awk '{ print ($2 - $3) / $4 }' "$work/rounds" | median)"
