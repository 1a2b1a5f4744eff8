#!/usr/bin/env bash
# Installs what is missing, builds and runs the application with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
if [[ ! -x build/src/cli/sorvane ]]; then
    echo "The sorvane executable is not built yet." >&2
    exit 1
fi
exec build/src/cli/sorvane "$@"
