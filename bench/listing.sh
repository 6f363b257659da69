#!/usr/bin/env bash
# Listing of a folder of 100,000 files and of a tree of 20,000 files in 500 folders, through the
# window's listing job, beside find -printf on the same entries; then the peak memory per row.
# Usage: bench/listing.sh [files] [rounds]   (scripts/bench.sh listing builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
work=$(mktemp -d "$build/listing-XXXXXX")
trap 'rm -rf "$work"' EXIT
bench="$build/bench/bench_listing"
"$bench" make "$work" "${1:-100000}"
"$bench" time "$work" "${1:-100000}" "${2:-5}"
"$bench" memory "$work/flat" flat
"$bench" memory "$work/tree" tree
