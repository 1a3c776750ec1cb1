#!/usr/bin/env bash
# Installs what is missing, builds the library and runs the tests. Further arguments go to CMake.
#
#   scripts/test.sh [release | debug | asan | tsan] [-D...]
#
# The tests on real IMF material run when KORVEL_REFERENCE_DIR names its folder, and are skipped otherwise.
set -euo pipefail
[[ -z ${KORVEL_REFERENCE_DIR:-} ]] || KORVEL_REFERENCE_DIR=$(realpath "$KORVEL_REFERENCE_DIR")
cd "$(dirname "$0")/.."

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

scripts/install-packages.sh test ${KORVEL_REFERENCE_DIR:+reference}
cmake --preset "$preset" "$@"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
