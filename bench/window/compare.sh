#!/usr/bin/env bash
# The window's start beside the floor and two Qt desktop peers, under Xvfb with a private session
# bus: for each program, the median over several runs of the time from exec to the first map of
# its main window (map_watch, an X event watcher), of the processor time it used until then (which
# a busy machine inflates far less than the wall time), and of its resident memory 2 s after that
# map. The runs of the programs alternate.
# The floor is a minimal Qt Widgets window of the same size built the same way; the text floor is
# that window with one line of text in each font size and weight of sorvane's first picture (what
# drawing that text costs any Qt program); the peers are Debian's stacer and qdirstat (installed
# when missing). sorvane opens on a fixture home with the
# introduction done, so its main window is what maps; it runs three times, as started without a
# desktop set, as started in a GNOME session (sorvane-gnome), where the toolkit would load its GTK
# theme (bench/packages.txt installs it, as a desktop's recommended packages do) unless the window
# keeps it out, and as started in an XFCE session whose settings daemon publishes a dark GTK theme
# as X settings (sorvane-xfce: xsettingsd, started before each of its runs and ended after it).
# Everything lives in a temporary folder.
#
# usage: bench/window/compare.sh [build folder] [runs]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$repo/build}")
runs=${2:-7}

if [[ ${SORVANE_BENCH_INSIDE:-} != 1 ]]; then
    bash "$repo/scripts/install-deps.sh" "$repo/bench/packages.txt"
    cmake --build "$build" --target map_watch minimal_window text_window sorvane >/dev/null
    # A home of its own for every program and for what the session bus starts (a keyring).
    work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-window-bench-XXXXXX")
    trap 'rm -rf -- "$work"' EXIT
    mkdir -p "$work/home/.config/sorvane" "$work/empty" "$work/runtime"
    chmod 700 "$work/runtime"
    cat >"$work/home/.config/sorvane/com.sorvane.app.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Sorvane.OnboardingComplete</key><true/></dict></plist>
PLIST
    SORVANE_BENCH_INSIDE=1 SORVANE_BENCH_WORK=$work HOME=$work/home \
        XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime \
        dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
        bash "${BASH_SOURCE[0]}" "$build" "$runs"
    exit
fi
work=$SORVANE_BENCH_WORK
unset QT_QPA_PLATFORM

watch=$build/bench/window/map_watch
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# The programs by name, each with its command line. Every round runs each once, one after the
# other, so that a change of the machine's load during the measurement falls on all of them alike.
names=(floor text sorvane sorvane-gnome sorvane-xfce stacer qdirstat)
declare -A command=(
    [floor]="$build/bench/window/minimal_window"
    [text]="$build/bench/window/text_window"
    [sorvane]="$build/src/cli/sorvane"
    [sorvane-gnome]="env XDG_CURRENT_DESKTOP=GNOME $build/src/cli/sorvane"
    [sorvane-xfce]="env XDG_CURRENT_DESKTOP=XFCE $build/src/cli/sorvane"
    [stacer]=stacer
    [qdirstat]="qdirstat $work/empty"
)
# The XFCE session's settings daemon: an X settings manager that has taken its selection before
# the program starts.
printf 'Net/ThemeName "Adwaita-dark"\nGtk/FontName "DejaVu Serif 10"\n' >"$work/xsettingsd.conf"
settings_manager=
around() {
    if [[ $1 == start && $2 == sorvane-xfce ]]; then
        xsettingsd -c "$work/xsettingsd.conf" 2>"$work/xsettingsd.log" &
        settings_manager=$!
        until grep -q "Took ownership" "$work/xsettingsd.log"; do sleep 0.05; done
    elif [[ $1 == stop && -n $settings_manager ]]; then
        kill "$settings_manager"
        wait "$settings_manager" || true
        settings_manager=
    fi
}
declare -A maps cpus sizes map cpu rss
for name in "${names[@]}"; do
    # One warm-up run each.
    around start "$name"
    # shellcheck disable=SC2086
    "$watch" -- ${command[$name]} >/dev/null 2>&1 || true
    around stop "$name"
done
for ((i = 0; i < runs; i++)); do
    for name in "${names[@]}"; do
        around start "$name"
        # shellcheck disable=SC2086
        line=$("$watch" -- ${command[$name]} 2>/dev/null) || {
            echo "$name: no window mapped" >&2
            exit 1
        }
        around stop "$name"
        maps[$name]+=" $(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
        cpus[$name]+=" $(sed -n 's/.*cpu_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
        sizes[$name]+=" $(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$line")"
    done
done
for name in "${names[@]}"; do
    map[$name]=$(tr ' ' '\n' <<<"${maps[$name]}" | grep . | median)
    cpu[$name]=$(tr ' ' '\n' <<<"${cpus[$name]}" | grep . | median)
    rss[$name]=$(tr ' ' '\n' <<<"${sizes[$name]}" | grep . | median)
    printf '%-13s first map %7.1f ms (processor %7.1f ms)   resident 2 s later %6.1f MB\n' "$name" \
        "${map[$name]}" "${cpu[$name]}" "$(awk -v kb="${rss[$name]}" 'BEGIN {print kb / 1024}')"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo
echo "sorvane / floor:    time $(ratio "${map[sorvane]}" "${map[floor]}")x   processor $(ratio "${cpu[sorvane]}" "${cpu[floor]}")x   memory $(ratio "${rss[sorvane]}" "${rss[floor]}")x   (goal: time <= 1.5x, memory <= 1.3x)"
echo "sorvane / text:     time $(ratio "${map[sorvane]}" "${map[text]}")x   processor $(ratio "${cpu[sorvane]}" "${cpu[text]}")x   memory $(ratio "${rss[sorvane]}" "${rss[text]}")x   (the text floor; text / floor: time $(ratio "${map[text]}" "${map[floor]}")x, memory $(ratio "${rss[text]}" "${rss[floor]}")x)"
echo "sorvane / stacer:   time $(ratio "${map[sorvane]}" "${map[stacer]}")x   memory $(ratio "${rss[sorvane]}" "${rss[stacer]}")x   (goal: <= 0.5x)"
echo "sorvane / qdirstat: time $(ratio "${map[sorvane]}" "${map[qdirstat]}")x   memory $(ratio "${rss[sorvane]}" "${rss[qdirstat]}")x   (goal: <= 0.5x)"
echo "sorvane in GNOME / sorvane: time $(ratio "${map[sorvane-gnome]}" "${map[sorvane]}")x   memory $(ratio "${rss[sorvane-gnome]}" "${rss[sorvane]}")x   (goal: memory <= 1.05x)"
echo "sorvane in XFCE / sorvane:  time $(ratio "${map[sorvane-xfce]}" "${map[sorvane]}")x   memory $(ratio "${rss[sorvane-xfce]}" "${rss[sorvane]}")x   (goal: memory <= 1.05x)"
echo "sorvane idle memory: $(awk -v kb="${rss[sorvane]}" 'BEGIN {printf "%.1f", kb / 1024}') MB   (goal: <= 60 MB)"
