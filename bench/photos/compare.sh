#!/usr/bin/env bash
# Times one similar-photo scan (the application's limits) against `findimagedupes -R`, against
# one `vipsthumbnail -s 256` process and against the floor (decode_floor: every photo decoded to
# the thumbnail's size with shrink-on-load on every core, nothing else) over the same generated
# photos: JPEG of 12 MP and 2 MP, PNG, WebP and HEIF when it can be encoded, a fifth of them planted
# copies of others, resized and recompressed. Counts how many planted copies each finder groups
# with their original, and reads the scan's peak memory.
#
# usage: bench/photos/compare.sh [build folder]   (PHOTOS=n and RUNS=n change the defaults)
# The last line reads:
# photos: findimagedupes R1, vipsthumbnail R2, floor R3, planted copies grouped N/M, peak MiB P
# where R is our wall time divided by theirs (the best of RUNS runs each) and N/M counts ours.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
photos=${PHOTOS:-500}
runs=${RUNS:-2}

# The tools compared with, installed when missing (as root).
bash "$root/scripts/install-deps.sh" "$root/bench/packages.txt"

gen="$build/bench/photos/make_photos"
ours="$build/bench/photos/find_similar_photos"
floor="$build/bench/photos/decode_floor"
if [[ ! -x $gen || ! -x $ours || ! -x $floor ]]; then
    [[ -f $build/build.ninja ]] ||
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target make_photos find_similar_photos decode_floor >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-photos-bench-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
echo "generating $photos photos under $work/photos"
"$gen" "$work/photos" "$work/planted.txt" "$photos"
find "$work/photos" -type f | LC_ALL=C sort >"$work/files.txt"
mapfile -t files <"$work/files.txt"
cat "${files[@]}" >/dev/null # into the page cache
mkdir "$work/thumbnails"

# Wall seconds of one command (output discarded), best of $runs.
best_time() {
    local best="" t
    for ((i = 0; i < runs; i++)); do
        t=$({ TIMEFORMAT=%R; time "$@" >/dev/null 2>&1; } 2>&1)
        best=$(awk -v a="$t" -v b="$best" 'BEGIN { print (b == "" || a < b) ? a : b }')
    done
    echo "$best"
}

t_ours=$(best_time "$ours" "$work/photos")
t_fid=$(best_time findimagedupes -R -q "$work/photos")
t_vips=$(best_time vipsthumbnail -s 256 -o "$work/thumbnails/%s.jpg" "${files[@]}")
t_floor=$(best_time "$floor" "${files[@]}")

# Groups of each finder, one a line: ours separated by tabs, findimagedupes' by spaces.
ours_line=$("$ours" "$work/photos" --groups "$work/ours.groups")
findimagedupes -R -q "$work/photos" >"$work/fid.groups" 2>/dev/null || true
planted_grouped() { # groups file, field separator
    awk -F "$2" 'NR == FNR { for (i = 1; i <= NF; i++) group[$i] = FNR; next }
        { total++; split($0, pair, "\t")
          if ((pair[1] in group) && (pair[2] in group) && group[pair[1]] == group[pair[2]]) n++ }
        END { printf "%d/%d", n, total }' "$1" "$work/planted.txt"
}
grouped_ours=$(planted_grouped "$work/ours.groups" $'\t')
grouped_fid=$(planted_grouped "$work/fid.groups" ' ')
peak=$(sed -n 's/.*peak \([0-9]*\) MiB.*/\1/p' <<<"$ours_line")

echo "ours:           $ours_line"
printf 'wall seconds:   ours %s, findimagedupes %s, vipsthumbnail %s, floor %s\n' "$t_ours" "$t_fid" \
    "$t_vips" "$t_floor"
echo "planted copies grouped: ours $grouped_ours, findimagedupes $grouped_fid"
awk -v o="$t_ours" -v f="$t_fid" -v v="$t_vips" -v l="$t_floor" -v g="$grouped_ours" -v p="$peak" 'BEGIN {
    printf "photos: findimagedupes %.2f, vipsthumbnail %.2f, floor %.2f, planted copies grouped %s, peak MiB %s\n",
        o / f, o / v, o / l, g, p }'
