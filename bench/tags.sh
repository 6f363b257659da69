#!/usr/bin/env bash
# Reading the tags of 2,000 small MP3 files, setting a title that fits in place and a 5 KB
# comment that grows the tag, beside TagLib on identical copies, alternating rounds; the growing
# write, which flushes its copy, is also shown beside the flushed floor of a safe rewrite (bare
# system calls, no tag work).
# Usage: bench/tags.sh [files] [rounds]   (scripts/bench.sh tags builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
"$build/bench/bench_tags" "${1:-2000}" "${2:-5}"
