#!/usr/bin/env bash
# Builds the program, starts the real window on a virtual display with a small sample folder as
# its start folder, previews a numbering of its files, and saves a picture of it as
# docs/screenshot.png.
# Usage: scripts/screenshot.sh [output.png]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshot.png}"
build="$root/build/screenshot"

"$root/scripts/deps.sh"
# Only this script needs a virtual display, a screen grabber and a key sender.
"$root/scripts/deps.sh" xvfb xauth imagemagick xdotool

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target corvane -j6 >/dev/null

# Under /var/tmp, whose few neighbours keep the folder tree in the picture tidy.
root_sample="$(mktemp -d /var/tmp/corvane-sample.XXXXXX)"
trap 'rm -rf "$root_sample"' EXIT
sample="$root_sample/Pictures"
mkdir -p "$sample/Holiday 2026" "$sample/Birthday 2025" "$sample/Garden" "$sample/Scans"
for i in 1 2 3 4 5 6 7 8; do
  head -c $((i * 37000)) /dev/zero > "$sample/Holiday 2026/IMG_20260805_0$i.jpg"
done
printf 'notes\n' > "$sample/Holiday 2026/notes.txt"
head -c 4200000 /dev/zero > "$sample/Holiday 2026/beach.mp4"

# A settings file beside the program makes this copy portable: it starts in the sample folder.
bin_dir="$(dirname "$(find "$build" -name corvane -type f -perm -u+x | head -n1)")"
mkdir -p "$bin_dir/Settings"
cat > "$bin_dir/Settings/Settings.ini" <<INI
[General]
StartupFolder=$sample/Holiday 2026
INI

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1100x760x24" bash -c '
  "$0" & pid=$!
  sleep 6
  # Alt+P is the Preview button: the default numbering of the listed files.
  xdotool search --onlyvisible --name "^Corvane 2005" windowfocus --sync key --clearmodifiers alt+p
  sleep 1
  import -window root "$1"
  kill $pid
' "$bin_dir/corvane" "$out"
# Without a window manager the window sits at the top left: cut away the empty screen.
convert "$out" -trim +repage "$out"
rm -f "$bin_dir/Settings/Settings.ini"
echo "Saved $out"
