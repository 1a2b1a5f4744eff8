#!/usr/bin/env bash
# Brings every translations/sorvane_*.ts up to date with the texts in src/: new texts are added
# unfinished, texts no longer in the code are dropped, finished translations are kept. Then fill in
# the unfinished ones (translations/README.md). Runs from any folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$repo"
# The options the translations test runs lupdate with: keep both in step.
"$lupdate" -silent -recursive -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=SORVANE_TRANSLATABLE,translate+=areaText \
    src -ts translations/sorvane_*.ts "$@"
