#!/usr/bin/env bash
# Builds the tag fuzzer with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it for the given number of seconds (default 60) from a generated seed corpus.
# Usage: fuzz/run.sh [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

packages=(clang-14 libclang-rt-14-dev qt6-base-dev pkgconf)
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
mkdir -p "$out/corpus"
qt_flags=$(pkg-config --cflags --libs Qt6Core)
# The tag readers and writers and what they use; the rest of the core is not reached from here.
sources=()
for unit in cMP3ID3v1 cMP3ID3v2 Id3v2Format Id3v2TagSearch ReplacementFile TagFile RegularFile CodePage1252 GenreTable; do
  sources+=("src/core/tags/$unit.cpp")
done
clang++-14 -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DQT_NO_CAST_FROM_ASCII -DQT_NO_KEYWORDS -Isrc/core \
  fuzz/fuzz_tags.cpp "${sources[@]}" $qt_flags -o "$out/fuzz_tags"
clang++-14 -std=c++20 -O1 fuzz/seeds.cpp -o "$out/seeds"
"$out/seeds" "$out/corpus"

jobs=${FUZZ_JOBS:-4}
cd "$out"
rm -f fuzz-*.log
# With -jobs each worker logs to fuzz-N.log; a finding is saved as crash-*, leak-*, timeout-* or oom-*.
ASAN_OPTIONS=detect_leaks=0 ./fuzz_tags -max_total_time="$seconds" -max_len=65536 \
  -jobs="$jobs" -workers="$jobs" -print_final_stats=1 "$@" corpus >/dev/null 2>&1 || true
total=$(grep -h '^Done ' fuzz-*.log 2>/dev/null | awk '{s += $2} END {print s + 0}')
findings=$(find . -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
echo "fuzz_tags: $total executions in $jobs workers, $findings findings (in $out)"
[ "$findings" -eq 0 ]
