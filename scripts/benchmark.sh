#!/usr/bin/env bash
# Measures Korvel against what OpenSSL, Xerces and the disk need alone, and prints each ratio beside its target.
# A missed target is marked but is no failure. The full run takes about two minutes and 1 GiB in TMPDIR.
#
#   scripts/benchmark.sh [--small] [--benchmark_filter=REGEX] [--benchmark_out=FILE]
#
# With --small everything runs once on small inputs, which shows that it works; the figures then mean nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh benchmark
cmake --preset release -DKORVEL_BUILD_BENCHMARKS=ON
cmake --build --preset release --target KorvelBenchmarks
build/release/benchmarks/KorvelBenchmarks "$@"
