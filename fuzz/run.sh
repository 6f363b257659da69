#!/usr/bin/env bash
# Builds the tag fuzzer with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (CMake option CORVANE_BUILD_FUZZ) and runs it for the given number of seconds (default 60)
# from a generated seed corpus. FUZZ_JOBS workers run side by side (default 4).
# Usage: fuzz/run.sh [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

packages=(clang-14 libclang-rt-14-dev qt6-base-dev pkgconf libtag1-dev cmake)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

out=build/fuzz
# The tag layer and what it links come from the project's own build files, instrumented for
# the fuzzer and built with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCORVANE_BUILD_FUZZ=ON -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" --target fuzz_tags fuzz_seeds -j "${FUZZ_BUILD_JOBS:-6}"
mkdir -p "$out/corpus"
"$out/fuzz/fuzz_seeds" "$out/corpus"
cp "$out/fuzz/fuzz_tags" "$out/fuzz_tags"

jobs=${FUZZ_JOBS:-4}
cd "$out"
rm -f fuzz-*.log
# With -jobs each worker logs to fuzz-N.log; a finding is saved as crash-*, leak-*, timeout-* or oom-*.
# A small quarantine keeps each worker near 200 MB instead of growing past a gigabyte.
ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8:malloc_context_size=3 ./fuzz_tags -max_total_time="$seconds" -max_len=65536 \
  -jobs="$jobs" -workers="$jobs" -print_final_stats=1 "$@" corpus >/dev/null 2>&1 || true
total=$(grep -h '^Done ' fuzz-*.log 2>/dev/null | awk '{s += $2} END {print s + 0}')
findings=$(find . -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
echo "fuzz_tags: $total executions in $jobs workers, $findings findings (in $out)"
[ "$findings" -eq 0 ]
