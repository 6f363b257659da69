#!/usr/bin/env bash
# A numeric preview of 100,000 grid rows beside a bare loop building the same names, alternating rounds.
# Usage: bench/preview.sh [rows] [rounds]   (scripts/bench.sh preview builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_preview" "${1:-100000}" "${2:-7}"
