#!/usr/bin/env bash
# Memory per row at a million rows (or ROWS), listed and previewed: the command line's list and
# preview (peak resident memory beside the same command on an empty folder) and the window's
# (its peak before and after listing, and after Preview), side by side; and the longest the
# window's event loop waited while it listed.
# Usage: bench/memory.sh [rows]   (scripts/bench.sh memory builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
root="$(cd "$(dirname "$0")/.." && pwd)"
rows="${1:-1000000}"
"$root/scripts/deps.sh" time

cli="$build/bin/corvane-cli"
work=$(mktemp -d "$build/memory-XXXXXX")
trap 'rm -rf "$work"' EXIT
settings="$work/Settings.ini"
: >"$settings"
mkdir "$work/empty"
echo "making $rows files..."
"$build/bench/bench_cli" files "$work/flat" "$rows"

peak() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1
}
# Seven digits: no two rows of a million get the same name, so the check reports nothing.
method=(--method numeric --padding 0000000)
report() {
  local label="$1" target="$2"
  shift 2
  local base full
  base=$(peak "$cli" "$@" "$work/empty")
  full=$(peak "$cli" "$@" "$work/flat")
  awk -v l="$label" -v b="$base" -v f="$full" -v r="$rows" -v t="$target" 'BEGIN {
    printf "command line %-8s %8d rows  %6.0f bytes/row  (target: at most %d)\n", l, r, (f - b) * 1024 / r, t }'
}
report list 200 list --settings "$settings"
report preview 400 preview --settings "$settings" "${method[@]}"
"$build/bench/bench_memory" window "$work/flat" "$rows" 2>/dev/null
