#!/usr/bin/env bash
# Compares a full `sorvane scan` of a home folder holding 100,000 files with `du -s` over the same
# folders, one after another. Needs root: it runs in a private mount namespace where an empty
# tmpfs covers /usr/local/bin and /tmp, so the scan never starts a real tool installed there
# (docker) and both sides see the same empty /tmp. The fixture lives in a temporary folder of its
# own (under /var/tmp, which the scan does not visit) and is removed at the end.
#
# With --tmp, /tmp holds 100,000 more files as well, in 100 entries idle for 11 days, so that the
# rule for temporary folders (one pass over the running processes, times gathered by the size walk)
# is part of what is measured.
#
#   bash bench/cli/scan-vs-du.sh [--tmp] [path/to/sorvane]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
with_tmp=0
if [[ "${1:-}" == --tmp ]]; then with_tmp=1; shift; fi
sorvane=$(realpath "${1:-$root/build/src/cli/sorvane}")

if [[ "${SORVANE_BENCH_INSIDE:-}" != 1 ]]; then
    [[ $(id -u) -eq 0 ]] || { echo "Run as root (a private mount namespace is needed)." >&2; exit 1; }
    [[ -x "$sorvane" ]] || { echo "Build sorvane first: $sorvane" >&2; exit 1; }
    command -v hyperfine >/dev/null || { echo "hyperfine is missing." >&2; exit 1; }
    fixture=$(mktemp -d /var/tmp/sorvane-bench-XXXXXX)
    trap 'rm -rf -- "$fixture"' EXIT
    SORVANE_BENCH_INSIDE=1 SORVANE_BENCH_FIXTURE="$fixture" SORVANE_BENCH_TMP="$with_tmp" \
        unshare -m -- bash "${BASH_SOURCE[0]}" "$sorvane"
    exit
fi

mount --make-rprivate /
mount -t tmpfs tmpfs /usr/local/bin
mount -t tmpfs tmpfs /tmp
home="$SORVANE_BENCH_FIXTURE/home"

# 100,000 files of 100 to 3,000 bytes, spread over the folders the categories measure.
perl - "$home" <<'PERL'
use strict; use warnings; use File::Path qw(make_path);
my $home = shift; srand(7);
my @plan = (
    ["Library/Caches/com.example.app%02d/sub%02d", 40, 10, 100],
    ["Library/Logs/App%02d/run%02d", 2, 10, 100],
    ["Downloads/project%02d/part%02d", 10, 10, 100],
    ["Documents/folder%02d/deep%02d", 10, 10, 100],
    ["Desktop/pile%02d/heap%02d", 10, 10, 100],
    [".Trash/old%02d/bits%02d", 5, 10, 100],
    ["Library/Developer/Xcode/DerivedData/App%02d/Build%02d", 15, 10, 100],
    ["Library/Caches/Homebrew/downloads%02d/b%02d", 2, 10, 100],
    [".npm/_cacache/content%02d/c%02d", 5, 10, 100],
    ["Library/Mail Downloads/mail%02d/m%02d", 1, 10, 100],
);
my $count = 0;
for my $p (@plan) {
    my ($pattern, $outer, $inner, $files) = @$p;
    for my $o (1 .. $outer) { for my $i (1 .. $inner) {
        my $dir = "$home/" . sprintf($pattern, $o, $i);
        make_path($dir);
        for my $f (1 .. $files) {
            open(my $fh, '>', "$dir/f$f.dat") or die "$dir/f$f.dat: $!";
            print $fh 'x' x (100 + int(rand(2900)));
            close($fh);
            $count++;
        }
    } }
}
print "fixture: $count files in $home\n";
PERL

if [[ "${SORVANE_BENCH_TMP:-0}" == 1 ]]; then
    perl - /tmp <<'PERL'
use strict; use warnings; use File::Path qw(make_path);
my $tmp = shift; srand(11);
for my $e (1 .. 100) { for my $d (1 .. 10) {
    my $dir = sprintf("%s/entry%03d/dir%02d", $tmp, $e, $d);
    make_path($dir);
    for my $f (1 .. 100) {
        open(my $fh, '>', "$dir/f$f.dat") or die "$dir/f$f.dat: $!";
        print $fh 'x' x (100 + int(rand(2900)));
        close($fh);
    }
} }
print "fixture: 100000 files in $tmp\n";
PERL
    find /tmp -mindepth 1 -exec touch -h -d '11 days ago' {} +
fi

folders=("$home/Library/Caches" "$home/Library/Logs" "$home/Downloads" "$home/Documents"
         "$home/Desktop" "$home/.Trash" "$home/Library/Developer/Xcode/DerivedData" "$home/.npm"
         "$home/Library/Mail Downloads" /tmp)
export HOME="$home"
du_command="du -s --"
for f in "${folders[@]}"; do du_command+=" '$f'"; done

result=$(mktemp /var/tmp/sorvane-bench-result-XXXXXX.json)
hyperfine --warmup 2 --runs 10 --export-json "$result" \
    -n "sorvane scan" "'$sorvane' scan" \
    -n "du -s (same folders)" "$du_command"
perl -MJSON::PP -e '
    local $/; open(my $fh, "<", $ARGV[0]) or die; my $r = decode_json(<$fh>)->{results};
    printf("ratio sorvane/du (mean): %.2f\n", $r->[0]{mean} / $r->[1]{mean});' "$result"
rm -f -- "$result"
"$sorvane" scan
