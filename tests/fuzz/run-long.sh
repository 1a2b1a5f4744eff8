#!/usr/bin/env bash
# Fuzzes every harness for a long time (default 600 s each, 4 at a time) and prints, per harness,
# the executions and what was found. The learned corpora stay in build-fuzz/fuzz/corpus (the short
# test runs start from them too); crashing inputs land in build-fuzz/fuzz/artifacts/<harness>/ and
# belong, once understood and fixed, in tests/fuzz/<harness>/reproducers/.
#   bash tests/fuzz/run-long.sh [seconds per harness] [harnesses at a time]
set -euo pipefail
seconds=${1:-600}
parallel=${2:-4}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
harnesses=()
for dir in tests/fuzz/*/; do
    [[ -f $dir/fuzzer.cpp ]] && harnesses+=("$(basename "$dir")")
done

# Only the harnesses (and the libraries they link) are built, on as many cores as will fuzz.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSORVANE_WERROR=ON -DSORVANE_FUZZ=ON >/dev/null
nice cmake --build build-fuzz -j "$parallel" --target "${harnesses[@]/#/fuzz_}" >/dev/null

work=$root/build-fuzz/fuzz
mkdir -p "$work/logs"

run_one() {
    local name=$1
    mkdir -p "$work/corpus/$name" "$work/artifacts/$name"
    "$root/build-fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/$name/" \
        "$work/corpus/$name" "$root/tests/fuzz/$name/seeds" >"$work/logs/$name.log" 2>&1 || true
}
export -f run_one
export root work seconds
printf '%s\n' "${harnesses[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

found=0
printf '%-26s %14s %10s %8s %s\n' harness executions exec/s corpus findings
for name in "${harnesses[@]}"; do
    log=$work/logs/$name.log
    execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
    corpus=$(find "$work/corpus/$name" -type f | wc -l)
    summary=$(grep -m1 '^SUMMARY' "$log" || true)
    artifacts=$(find "$work/artifacts/$name" -type f | wc -l)
    ((artifacts > 0)) && found=1
    printf '%-26s %14s %10s %8s %s\n' "$name" "${execs:-?}" "${rate:-?}" "$corpus" \
        "${artifacts} ${summary}"
done
exit "$found"
