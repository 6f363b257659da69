#!/usr/bin/env bash
# Capture times of 2,000 generated JPEGs through the system's reader beside a bare exiv2 loop (and exiftool, when installed).
# Usage: bench/capturetime.sh [files] [rounds]   (scripts/bench.sh capturetime builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_capturetime" "${1:-2000}" "${2:-7}"
