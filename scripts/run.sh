#!/usr/bin/env bash
# Builds an optimised program and starts the window. Arguments are passed on to it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/bin/corvane" "$@"
