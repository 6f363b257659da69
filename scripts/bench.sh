#!/usr/bin/env bash
# Builds the optimised benchmarks and runs every bench/*.sh (or only those named:
# scripts/bench.sh listing apply). Each prints its figures beside the reference it is compared with.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
export CORVANE_BENCH_BUILD="$PWD/$build"

if [ $# -gt 0 ]; then
  scripts=()
  for name in "$@"; do scripts+=("bench/$name.sh"); done
else
  scripts=(bench/*.sh)
fi
for script in "${scripts[@]}"; do
  [ -f "$script" ] || continue
  echo "== $script"
  bash "$script"
done
