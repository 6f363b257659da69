#!/usr/bin/env bash
# The window's grid view with 100,000 rows beside the core doing the same work alone.
set -euo pipefail
"${CORVANE_BENCH_BUILD:?run through scripts/bench.sh}/bench/bench_gridview" 2>/dev/null
