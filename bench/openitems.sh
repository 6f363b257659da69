#!/usr/bin/env bash
# A window opened on 100,000 named files from several folders: responsive while their rows come.
set -euo pipefail
"${CORVANE_BENCH_BUILD:?run through scripts/bench.sh}/bench/bench_openitems" 2>/dev/null
