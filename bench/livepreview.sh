#!/usr/bin/env bash
# The window's preview as you type at 10,000 and 100,000 rows beside the preview button.
set -euo pipefail
"${CORVANE_BENCH_BUILD:?run through scripts/bench.sh}/bench/bench_livepreview" 2>/dev/null
