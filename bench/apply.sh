#!/usr/bin/env bash
# Apply and Undo of a numeric preview over 10,000 files beside a bare renameat2 loop, alternating rounds.
# Usage: bench/apply.sh [files] [rounds]   (scripts/bench.sh apply builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_apply" "${1:-10000}" "${2:-7}"
