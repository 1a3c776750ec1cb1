#!/usr/bin/env bash
# Builds the fuzzers and runs them side by side. Their corpora, and any input that fails, stay in build/fuzz/.
#
#   scripts/fuzz.sh [SECONDS] [-D...]
set -euo pipefail
reference=${KORVEL_REFERENCE_DIR:+$(realpath "$KORVEL_REFERENCE_DIR")}
cd "$(dirname "$0")/.."
seconds=${1:-600}

scripts/install-packages.sh ci
cmake --preset fuzz "${@:2}"
cmake --build --preset fuzz

# fuzz <fuzzer> <extension of its seeds> <folder of seeds>...
fuzz() {
    local corpus=build/fuzz/corpus/$1 log=build/fuzz/$1.log
    mkdir -p "$corpus"
    find "${@:3}" -name "*.$2" -size -50k -exec install -m 644 -t "$corpus" {} +
    if ! "build/fuzz/fuzz/$1" "$corpus" -max_total_time="$seconds" -timeout=25 -artifact_prefix=build/fuzz/ 2>"$log"; then
        tail -n 80 "$log"
        return 1
    fi
    echo "$1: $(tail -n 1 "$log")"
}

fuzz TrackFileFuzzer mxf examples/media ${reference:+"$reference/tracks"} &
trackFiles=$!
status=0
fuzz DocumentFuzzer xml tests/Korvel ${reference:+"$reference/documents"} || status=1
wait "$trackFiles" || status=1
exit "$status"
