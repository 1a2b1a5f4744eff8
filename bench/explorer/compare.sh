#!/usr/bin/env bash
# The storage explorer against its floor (bare_walk: a bare parallel getdents64 + statx walk of
# the same tree, same thread count, no bookkeeping), du, gdu and ncdu, hot cache, on a generated
# tree of a million entries, then a one-category scan against du (scan-vs-du.sh). Checks that
# the explorer's size of every child equals `du -s -B1` over the children in the explorer's order
# (an exact oracle here: the tree has no special files and only short links, and du also counts a
# hard-linked file under the first argument that reaches it) and prints the ratios of mean wall
# times, ours / theirs.
# Everything lives in a temporary folder that is removed at the end. As root, the trees are made on
# a scratch ext4 file system (a sparse image in that folder, loop-mounted in a private mount
# namespace): removing a million files one by one can take longer than the benchmark, while
# dropping the image takes seconds.
#
# usage: bench/explorer/compare.sh [build folder] [entries]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$repo/build}")
entries=${2:-1000000}

if [[ ${SORVANE_BENCH_INSIDE:-} != 1 ]]; then
    bash "$repo/scripts/install-deps.sh" "$repo/bench/packages.txt"
    cmake --build "$build" --target make_explorer_tree explore_folder bare_walk sorvane >/dev/null
    if [[ $(id -u) -eq 0 ]] && command -v unshare >/dev/null && losetup -f >/dev/null 2>&1; then
        scratch=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-explorer-bench-XXXXXX")
        trap 'rm -rf -- "$scratch"' EXIT
        truncate -s 64G "$scratch/fs.img"
        mkfs.ext4 -q -F -N $((entries * 13 / 10 + 200000)) \
            -E nodiscard,lazy_itable_init=1,lazy_journal_init=1 "$scratch/fs.img"
        mkdir "$scratch/mnt"
        SORVANE_BENCH_INSIDE=1 SORVANE_BENCH_SCRATCH=$scratch \
            unshare -m -- bash "${BASH_SOURCE[0]}" "$build" "$entries"
        exit
    fi
else
    mount --make-rprivate /
    mount -o loop "$SORVANE_BENCH_SCRATCH/fs.img" "$SORVANE_BENCH_SCRATCH/mnt"
    export TMPDIR=$SORVANE_BENCH_SCRATCH/mnt
fi
gen=$build/bench/explorer/make_explorer_tree
explore=$build/bench/explorer/explore_folder
floor=$build/bench/explorer/bare_walk

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-explorer-bench-XXXXXX")
# On the scratch file system the whole image goes at once.
[[ ${SORVANE_BENCH_INSIDE:-} == 1 ]] || trap 'rm -rf -- "$work"' EXIT
tree=$work/tree
echo "cores: $(nproc)"
"$gen" "$tree" "$entries"

# Sizes: every child's figure against du over the children in the explorer's order. A child the
# explorer leaves out (a link, a further hard link) must be 0 for du as well.
mapfile -t children < <("$explore" --order "$tree")
declare -A ours=()
while IFS=$'\t' read -r size path; do ours[$path]=$size; done < <("$explore" --sizes "$tree")
equal=yes
while IFS=$'\t' read -r size path; do
    if [[ ${ours[$path]:-0} != "$size" ]]; then
        equal=no
        echo "differs: $path: explorer ${ours[$path]:-0}, du $size"
    fi
done < <(du -s -B1 -- "${children[@]}")
echo "sizes equal to du: $equal (${#children[@]} children)"
"$explore" "$tree"
"$explore" --memory "$tree" 2>&1 >/dev/null
"$floor" "$tree"

csv=$work/times.csv
hyperfine -N --warmup 1 --runs 5 --export-csv "$csv" \
    -n explorer "$explore $tree" \
    -n floor "$floor $tree" \
    -n du "du -s -B1 -- ${children[*]}" \
    -n gdu "gdu -npc $tree" \
    -n ncdu "ncdu -o /dev/null $tree"
read -r r0 r1 r2 r3 < <(awk -F, '$1 != "command" { mean[$1] = $2 }
    END { printf "%.2f %.2f %.2f %.2f\n", mean["explorer"] / mean["floor"],
          mean["explorer"] / mean["gdu"], mean["explorer"] / mean["du"],
          mean["explorer"] / mean["ncdu"] }' "$csv")
# Processor time (user + system) tells apart the work done from the cores the machine could give.
awk -F, '$1 != "command" { cpu[$1] = $5 + $6 }
    END { printf "processor time, ours / theirs: floor %.2f, gdu %.2f, du %.2f, ncdu %.2f\n",
          cpu["explorer"] / cpu["floor"], cpu["explorer"] / cpu["gdu"],
          cpu["explorer"] / cpu["du"], cpu["explorer"] / cpu["ncdu"] }' "$csv"

scan=$(bash "$here/scan-vs-du.sh" "$build/src/cli/sorvane" "$gen" | tail -n 1)
echo "explorer: floor $r0, gdu $r1, du $r2, ncdu $r3, sizes equal to du: $equal; $scan"
