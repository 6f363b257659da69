#!/usr/bin/env bash
# Capture times of 1,000 generated JPEGs and 200 HEIC files through the system's reader beside a
# bare exiv2 loop, then corvane-cli's preview of a mixed folder beside exiftool (when installed).
# Usage: bench/capturetime.sh [jpegs] [heics] [rounds]   (scripts/bench.sh capturetime builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_capturetime" "${1:-1000}" "${2:-200}" "${3:-7}" "$build/bin/corvane-cli"
