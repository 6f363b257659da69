#!/usr/bin/env bash
# A regular-expression Replace preview of 100,000 grid rows beside the plain-text replace, alternating rounds.
# Usage: bench/regex.sh [rows] [rounds]   (scripts/bench.sh regex builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_regex" "${1:-100000}" "${2:-7}"
