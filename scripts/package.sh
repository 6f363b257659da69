#!/usr/bin/env bash
# Builds the optimised program and a Debian package of it: build/package/corvane_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/package/corvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev file

build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/corvane_*.deb
