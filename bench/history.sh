#!/usr/bin/env bash
# Apply of 10,000 renames with and without the journal and the history, rounds alternating, the
# journal's bytes per rename, and listing a history of 1,000 batches.
# Usage: bench/history.sh [files] [rounds] [spread]   (scripts/bench.sh history builds and runs
# it); spread leaves the threads unpinned, on whichever processors the system picks.
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_history" "${1:-10000}" "${2:-31}" ${3:+"$3"}
