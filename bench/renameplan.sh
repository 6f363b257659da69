#!/usr/bin/env bash
# The check of a 100,000-row preview beside the preview without it, and an Apply of a
# 10,000-file shift beside bare renameat2 calls in the best order, alternating which runs first.
# Usage: bench/renameplan.sh [check-rows] [shift-files] [rounds]   (scripts/bench.sh renameplan)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_renameplan" "${1:-100000}" "${2:-10000}" "${3:-7}"
