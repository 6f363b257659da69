#!/usr/bin/env bash
# Apply and Undo of a numeric preview over 10,000 files, in one call and in 50 ms slices, beside a
# bare renameat2 loop, rotating which runs first.
# Usage: bench/apply.sh [files] [rounds]   (scripts/bench.sh apply builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_apply" "${1:-10000}" "${2:-7}"
