#!/usr/bin/env bash
# Brings the translation files (translations/*.ts) up to date with the texts of the sources,
# keeping every translation already made; a new or changed text arrives "unfinished".
# With --check, changes nothing and lists the texts that have no finished translation.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
lupdate=/usr/lib/qt6/bin/lupdate
# No source locations: the files change only when a text does, not with every edit of the code.
update() { "$lupdate" -silent -locations none -no-obsolete src -ts "$@"; }

if [ "${1:-}" != --check ]; then
  update translations/*.ts
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/*.ts "$work"/
update "$work"/*.ts
status=0
for ts in "$work"/*.ts; do
  if grep -q 'type="unfinished"' "$ts"; then
    echo "$(basename "$ts"): texts without a finished translation:"
    grep -B1 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ *<source>/  /; s/<\/source>$//'
    status=1
  fi
done
exit $status
