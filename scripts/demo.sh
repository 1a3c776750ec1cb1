#!/usr/bin/env bash
# Packages track files into a new delivery, reopens it with the sanity checks on, and prints what it holds.
#
#   scripts/demo.sh [TRACK.mxf ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(($# > 0)) || set -- "$root/examples/media/picture.mxf" "$root/examples/media/sound.mxf"

"$root/scripts/install-packages.sh"
build=$root/build/demo
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DKORVEL_BUILD_EXAMPLES=ON --log-level=WARNING
cmake --build "$build"

delivery=$(mktemp -d "${TMPDIR:-/tmp}/korvel-delivery-XXXXXX")
trap 'rm -rf "$delivery"' EXIT
cp -- "$@" "$delivery"
echo
"$build/examples/Package" "$delivery" "${@##*/}"
"$build/examples/Reopen" "$delivery"
trap - EXIT
echo "The delivery is in $delivery"
