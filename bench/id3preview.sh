#!/usr/bin/env bash
# An ID3 mask preview of 2,000 small MP3 files run to its end and in slices, beside bare tag
# reads, alternating rounds.
# Usage: bench/id3preview.sh [files] [rounds]   (scripts/bench.sh id3preview builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_id3preview" "${1:-2000}" "${2:-7}"
