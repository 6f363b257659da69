#!/usr/bin/env bash
# Natural order for the text columns beside the plain collation key, over 100,000 names.
set -euo pipefail
"${CORVANE_BENCH_BUILD:?run through scripts/bench.sh}/bench/bench_naturalsort"
