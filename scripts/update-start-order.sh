#!/usr/bin/env bash
# Writes src/start-order.txt, the functions of the executable and of the window module that a window
# start runs. The link puts them first, together, in each of the two (CMakeLists.txt): the start
# then touches a few hundred kilobytes of contiguous code instead of pages spread over megabytes,
# which is fewer page faults and less resident memory. A function missing from the list (new, or
# renamed) only lies elsewhere; run this again after larger changes of what the start does.
#
# It runs the built window under valgrind's callgrind on a virtual display with a private session
# bus, twice: on a home whose introduction is done (the main window), then on a fresh home (the
# introduction). Each run lasts until the window is mapped and a few seconds more, for what
# follows the first frame. The second run's functions that the first did not run come after.
#
# usage: scripts/update-start-order.sh [build folder]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$repo/build}")
out=$repo/src/start-order.txt

if [[ ${SORVANE_ORDER_INSIDE:-} != 1 ]]; then
    bash "$repo/scripts/install-deps.sh" <(printf 'valgrind\nxvfb\nxauth\nxdotool\ndbus\n')
    cmake --build "$build" --target sorvane >/dev/null
    work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-start-order-XXXXXX")
    trap 'rm -rf -- "$work"' EXIT
    for run in main introduction; do
        mkdir -p "$work/$run/home/.config/sorvane" "$work/$run/runtime"
        chmod 700 "$work/$run/runtime"
        if [[ $run == main ]]; then
            cat >"$work/$run/home/.config/sorvane/com.sorvane.app.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Sorvane.OnboardingComplete</key><true/></dict></plist>
PLIST
        fi
        SORVANE_ORDER_INSIDE=1 HOME=$work/$run/home XDG_CONFIG_HOME=$work/$run/home/.config \
            XDG_CACHE_HOME=$work/$run/home/.cache XDG_DATA_HOME=$work/$run/home/.local/share \
            XDG_RUNTIME_DIR=$work/$run/runtime \
            dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
            bash "${BASH_SOURCE[0]}" "$build" "$work/$run.callgrind" 2>/dev/null
    done
    {
        echo "# The functions a window start runs, placed first in the executable and the window"
        echo "# module by the link. Written by scripts/update-start-order.sh; do not edit."
        python3 - "$build" "$work/main.callgrind" "$work/introduction.callgrind" <<'PYTHON'
import os
import re
import sys

build, runs = sys.argv[1], sys.argv[2:]
objects = {os.path.realpath(os.path.join(build, "src/cli/sorvane")),
           os.path.realpath(os.path.join(build, "modules/sorvane-window.so"))}
seen = {}
for run in runs:
    # Uncompressed callgrind output: "ob=" names the object of the "fn=" lines that follow, "cob="
    # that of the next "cfn=" (a called function), which is the current object when absent.
    current = called = None
    with open(run, errors="replace") as lines:
        for line in lines:
            if line.startswith("ob="):
                current = os.path.realpath(line[3:].strip())
            elif line.startswith("cob="):
                called = os.path.realpath(line[4:].strip())
            elif line.startswith(("fn=", "cfn=")):
                name = line.split("=", 1)[1].strip()
                where = called if line.startswith("cfn=") and called else current
                called = None
                # A recursive call's deeper levels carry a "'2", "'3" … of callgrind's own.
                name = re.sub(r"'[0-9]+$", "", name)
                # Only symbol names: callgrind writes an address for code without one, and names
                # its own frames in parentheses ("(below main)").
                if where in objects and not name.startswith(("0x", "(")):
                    seen.setdefault(name, len(seen))
for name in seen:
    print(name)
PYTHON
    } >"$out.new"
    mv "$out.new" "$out"
    echo "wrote $out: $(grep -vc '^#' "$out") functions"
    exit
fi

build=$1 output=$2
unset QT_QPA_PLATFORM
valgrind --tool=callgrind --callgrind-out-file="$output" --compress-strings=no \
    --compress-pos=no --demangle=no "$build/src/cli/sorvane" >/dev/null 2>&1 &
app=$!
# The window is mapped; what follows the first frame runs in the seconds after (under valgrind,
# a start is some fifty times slower).
timeout 600 xdotool search --sync --onlyvisible --name '^Velvoro$' >/dev/null || true
sleep 10
kill -TERM "$app"
wait "$app" || true
