#!/usr/bin/env bash
# Installs what is missing, builds the application and runs it with the given arguments.
#
# It builds only what it runs (the `sorvane` executable with the window module, the modules loaded
# on first use and the privileged removal helper), optimised, in a build folder of its own, build-run/.
# When nothing the build reads (the build description, src/, translations/, the package list)
# changed since its last build, it starts the program at once, without asking the build tool.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-run
program=$build/src/cli/sorvane
stamp=$build/sorvane-built

sources=("$root/CMakeLists.txt" "$root/cmake" "$root/src" "$root/translations" "$root/scripts/packages.txt")
changed_since_last_build() {
    [[ -x $program && -f $stamp ]] || return 0
    # A changed, added or removed file changes its own time or its folder's.
    [[ -n $(find "${sources[@]}" -newer "$stamp" -print -quit) ]]
}

if changed_since_last_build; then
    bash "$root/scripts/install-deps.sh"
    mkdir -p "$build"
    # Taken before the build, so that a file changed while it runs counts as changed next time.
    touch "$stamp.next"
    echo "Building the application in $build (the first build takes a while)…" >&2
    if [[ ! -f $build/build.ninja ]] &&
        ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DSORVANE_BUILD_TESTS=OFF >"$build/configure.log" 2>&1; then
        cat "$build/configure.log" >&2
        exit 1
    fi
    if ! cmake --build "$build" --target sorvane >"$build/build.log" 2>&1; then
        tail -n 60 "$build/build.log" >&2
        echo "The build failed; its whole output is in $build/build.log" >&2
        exit 1
    fi
    mv "$stamp.next" "$stamp"
fi
exec "$program" "$@"
