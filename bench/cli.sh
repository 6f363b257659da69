#!/usr/bin/env bash
# corvane-cli as a whole program (start-up, settings, listing, output) beside the everyday tools
# doing the same job on the same files, in one alternating run per pair (warm cache, medians):
#   list DIR                              find DIR -printf '%f %s %T@\n'
#   preview --method numeric --padding    find -printf '%f\0' | rename -0 -n EXPR   (perl rename)
#   apply   --method numeric --padding    find -printf '%f\0' | rename -0 -v EXPR   (fresh copies)
#   tags show --json                      a TagLib program printing the same fields
#   list/preview --json                   the same command's text lines
#   find -print0 | preview --files-from - the same preview of the folder
# then the peak memory of the 100,000-file commands.
# EXPR numbers the names the way the numeric method with mask 00000 does: a counter from 0, cut
# to five characters, followed by the extension after the last dot.
# Usage: bench/cli.sh [files] [rounds]   (scripts/bench.sh cli builds and runs it)
set -euo pipefail
build="${CORVANE_BENCH_BUILD:?run through scripts/bench.sh, which builds the benchmarks}"
root="$(cd "$(dirname "$0")/.." && pwd)"
files="${1:-100000}"
rounds="${2:-7}"
apply_files=$((files / 10))
tag_files=2000

# The tools compared with, and GNU time for the peak memory.
"$root/scripts/deps.sh" rename time

cli="$build/bin/corvane-cli"
helper="$build/bench/bench_cli"
reader="$build/bench/bench_taglib_reader"
work=$(mktemp -d "$build/cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
# An empty settings file: the defaults, whatever a settings file beside the program holds.
settings="$work/Settings.ini"
: >"$settings"
# A history of its own, as a user's (on by default), which the runs do not share with the user.
export XDG_STATE_HOME="$work/state"

expr='our $n; my ($e) = /(\.[^.]*)\z/; $_ = substr(sprintf("%05d", $n++), 0, 5) . ($e // "")'
method=(--method numeric --padding 00000)
quoted_method=$(printf '%q ' "${method[@]}")
quoted_expr=$(printf '%q' "$expr")

"$helper" files "$work/flat" "$files"
"$helper" mp3 "$work/mp3" "$tag_files"

echo "$files files in one folder, medians of $rounds rounds:"
"$helper" pair "$rounds" 1.3 \
  "list" "'$cli' list --settings '$settings' '$work/flat'" \
  "find -printf" "find '$work/flat' -printf '%f %s %T@\n'"
"$helper" pair "$rounds" 1.2 \
  "preview" "'$cli' preview --settings '$settings' $quoted_method '$work/flat'" \
  "rename -n" "cd '$work/flat' && find . -mindepth 1 -maxdepth 1 -printf '%f\0' | rename -0 -n $quoted_expr"

echo "machine output beside the text lines, $files files, medians of $rounds rounds:"
"$helper" pair "$rounds" 1.2 \
  "list --json" "'$cli' list --settings '$settings' --json '$work/flat'" \
  "list" "'$cli' list --settings '$settings' '$work/flat'"
"$helper" pair "$rounds" 1.2 \
  "preview --json" "'$cli' preview --settings '$settings' $quoted_method --json '$work/flat'" \
  "preview" "'$cli' preview --settings '$settings' $quoted_method '$work/flat'"
# A listed path costs a stat (it must exist before anything is renamed) and find's own run; the
# folder's preview reads names alone.
"$helper" pair "$rounds" 2.5 \
  "files-from" "cd '$work' && find flat -mindepth 1 -print0 | '$cli' preview --settings '$settings' $quoted_method --files-from - --json" \
  "preview" "'$cli' preview --settings '$settings' $quoted_method --json '$work/flat'"

echo "$apply_files files renamed in fresh identical folders, medians of $rounds rounds:"
"$helper" pair "$rounds" 1.05 \
  "apply" "'$cli' apply --settings '$settings' $quoted_method '$work/a'" \
  "rename -v" "cd '$work/b' && find . -mindepth 1 -maxdepth 1 -printf '%f\0' | rename -0 -v $quoted_expr 2>/dev/null" \
  "rm -rf '$work/a' '$work/b' && '$helper' files '$work/a' $apply_files && '$helper' files '$work/b' $apply_files"
"$helper" pair "$rounds" 1.05 \
  "apply+journal" "'$cli' apply --settings '$settings' $quoted_method --journal '$work/journal' '$work/a'" \
  "rename -v" "cd '$work/b' && find . -mindepth 1 -maxdepth 1 -printf '%f\0' | rename -0 -v $quoted_expr 2>/dev/null" \
  "rm -rf '$work/a' '$work/b' '$work/journal' && '$helper' files '$work/a' $apply_files && '$helper' files '$work/b' $apply_files"

# What the records cost: the journal and the history (the default) beside an apply that keeps
# neither.
"$helper" pair "$rounds" 1.1 \
  "apply+records" "'$cli' apply --settings '$settings' $quoted_method --journal '$work/journal' '$work/a'" \
  "bare apply" "'$cli' apply --settings '$settings' $quoted_method --no-history '$work/b'" \
  "rm -rf '$work/a' '$work/b' '$work/journal' '$work/state' && '$helper' files '$work/a' $apply_files && '$helper' files '$work/b' $apply_files"

echo "$tag_files MP3 files with ID3v1 and ID3v2 tags, medians of $rounds rounds:"
"$helper" pair "$rounds" 1.0 \
  "tags show" "'$cli' tags show --settings '$settings' --json '$work/mp3'/*.mp3" \
  "TagLib" "'$reader' '$work/mp3'/*.mp3"

echo "peak memory of the $files-file commands:"
peak() {
  local label="$1"
  shift
  local kb
  kb=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1)
  local verdict=""
  [ "$kb" -le 102400 ] || verdict=", MISSED"
  printf '  %-13s %8s KB  (target <= 102400 KB%s)\n' "$label" "$kb" "$verdict"
}
peak list "$cli" list --settings "$settings" "$work/flat"
peak preview "$cli" preview --settings "$settings" "${method[@]}" "$work/flat"
rm -rf "$work/a" && "$helper" files "$work/a" "$files"
peak apply+journal "$cli" apply --settings "$settings" "${method[@]}" --journal "$work/journal" "$work/a"
