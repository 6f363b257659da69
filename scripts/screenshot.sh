#!/usr/bin/env bash
# Builds the program, starts the real window on a virtual display over a small sample folder,
# drives it with key presses as a user would, and saves the pictures: the main window with a
# numbering preview as docs/screenshot.png (for the README), and the pictures of the user guide
# (each method tab with a preview, the grid after an apply, the rename log and the dialogs) in
# docs/help/images/.
# Usage: scripts/screenshot.sh [readme.png [guide-image-folder]]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshot.png}"
images="${2:-$root/docs/help/images}"
build="$root/build/screenshot"

"$root/scripts/deps.sh"
# Only this script needs a virtual display, a screen grabber and a key sender.
"$root/scripts/deps.sh" xvfb xauth imagemagick xdotool

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target corvane -j12 >/dev/null

bin_dir="$(dirname "$(find "$build" -name corvane -type f -perm -u+x | head -n1)")"
settings="$bin_dir/Settings/Settings.ini"
shots="$(mktemp -d)"
# Under /var/tmp, whose few neighbours keep the folder tree in the picture tidy.
root_sample="$(mktemp -d /var/tmp/corvane-sample.XXXXXX)"
app_pid=""
xvfb_pid=""
# A settings file this build copy already had is put back afterwards.
if [ -f "$settings" ]; then cp -p "$settings" "$shots/Settings.ini.kept"; fi

cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -f "$shots/Settings.ini.kept" ]; then
    mv -f "$shots/Settings.ini.kept" "$settings"
  else
    rm -f "$settings"
  fi
  rm -rf "$root_sample" "$shots"
}
trap cleanup EXIT
# An interrupted run ends through the exit trap too.
trap 'exit 1' INT TERM HUP

fail() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

# --- The sample folders --------------------------------------------------------------------

pictures="$root_sample/Pictures/Holiday 2026"
music="$root_sample/Music/Harbour Songs"
mkdir -p "$pictures" "$root_sample/Pictures/Birthday 2025" "$root_sample/Pictures/Garden" \
  "$root_sample/Pictures/Scans" "$music"
for i in 1 2 3 4 5 6 7 8; do
  head -c $((i * 37000)) /dev/zero >"$pictures/IMG_080$i.jpg"
done
printf 'notes\n' >"$pictures/notes.txt"
head -c 4200000 /dev/zero >"$pictures/beach.mp4"

# N big-endian bytes of a number; with 7 bits a byte, the synchsafe form of ID3v2 sizes.
be_bytes() {
  local n=$1 count=$2 bits=${3:-8} i
  for ((i = count - 1; i >= 0; i--)); do
    # shellcheck disable=SC2059  # the format is the byte's escape
    printf "\\x$(printf %02x $(((n >> (i * bits)) & ((1 << bits) - 1))))"
  done
}
# A text of exactly N bytes, padded with zero bytes (the ID3v1 fields).
fixed() {
  printf '%s' "${1:0:$2}"
  head -c $(($2 > ${#1} ? $2 - ${#1} : 0)) /dev/zero
}
text_frame() {
  printf '%s' "$1"
  be_bytes $((${#2} + 1)) 4
  printf '\0\0\0%s' "$2"
}
comment_frame() {
  printf 'COMM'
  be_bytes $((${#1} + 5)) 4
  printf '\0\0\0eng\0%s' "$1"
}
# make_mp3 FILE TITLE ARTIST ALBUM YEAR GENRE COMMENT TRACK: an ID3v2.3 tag with 64 bytes of
# padding, a few silent frame headers standing in for the audio, and an ID3v1.1 tag.
make_mp3() {
  local frames="$shots/frames"
  {
    text_frame TIT2 "$2"
    text_frame TPE1 "$3"
    text_frame TALB "$4"
    text_frame TYER "$5"
    text_frame TCON "($6)"
    comment_frame "$7"
  } >"$frames"
  {
    printf 'ID3\x03\x00\x00'
    be_bytes $(($(stat -c %s "$frames") + 64)) 4 7
    cat "$frames"
    head -c 64 /dev/zero
    for _ in 1 2 3 4; do
      printf '\xff\xfb\x90\x64'
      head -c 413 /dev/zero
    done
    printf 'TAG'
    fixed "$2" 30
    fixed "$3" 30
    fixed "$4" 30
    fixed "$5" 4
    fixed "$7" 28
    printf '\0'
    be_bytes "$8" 1
    be_bytes "$6" 1
  } >"$1"
  rm -f "$frames"
}
make_mp3 "$music/track01.mp3" "Blue" "Ann Lee" "Harbour Songs" 2004 8 "First take" 1
make_mp3 "$music/track02.mp3" "Northern Lights" "Ann Lee" "Harbour Songs" 2004 8 "" 2
make_mp3 "$music/track03.mp3" "Paper Boats" "Quiet Hours" "Harbour Songs" 2004 13 "Live" 3
printf 'Harbour Songs\n' >"$music/tracklist.txt"

# --- The virtual display and the window ----------------------------------------------------

# The server picks a free display itself, so parallel runs and other sessions never collide.
Xvfb -displayfd 3 -screen 0 1100x760x24 -nolisten tcp 3>"$shots/display" 2>"$shots/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$shots/display" ] && break
  sleep 0.1
done
[ -s "$shots/display" ] || fail "the virtual display did not start: $(cat "$shots/xvfb.log")"
display_number="$(head -n1 "$shots/display")"
export DISPLAY=":$display_number"
# Connections may be refused for a moment after the server has named its display.
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null || fail "the virtual display $DISPLAY takes no connections"
export QT_QPA_PLATFORM=xcb
window=""

# A visible window whose title matches, found with xdotool's waiting search.
wait_window() {
  local id
  id="$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | sed -n 1p)" ||
    fail "no window \"$1\" appeared"
  [ -n "$id" ] || fail "no window \"$1\" appeared"
  echo "$id"
}

press() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.15
  done
}

type_text() {
  xdotool type --delay 30 "$1"
  sleep 0.15
}

# Clicks at a point of the main window; the points are those of its 1000 x 680 layout.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
  # The pointer leaves the window, so no control is pictured under the mouse.
  xdotool mousemove 1090 750
}

# Drags the header of the main window at height 109 from x FROM to x TO.
drag() {
  xdotool mousemove --window "$window" "$1" 109 mousedown 1
  sleep 0.1
  xdotool mousemove --window "$window" $((($1 + $2) / 2)) 109
  sleep 0.1
  xdotool mousemove --window "$window" "$2" 109 mouseup 1
  sleep 0.2
  xdotool mousemove 1090 750
}

shoot() {
  sleep 0.4
  import -window "${2:-$window}" "$shots/$1.png"
}

# Without a window manager nothing gives the focus back when a dialog closes.
refocus() {
  sleep 0.3
  xdotool windowfocus --sync "$window"
  sleep 0.2
}

# start_window FOLDER: the program with a settings file that starts it in FOLDER and opens the
# rename log after each apply.
start_window() {
  cat >"$settings" <<INI
[General]
StartupFolder=$1
ShowRenameLog=1
INI
  "$bin_dir/corvane" >"$shots/corvane.log" 2>&1 &
  app_pid=$!
  window=""
  # The splash screen carries the program's name too: wait for the main window's width.
  local id width
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '^Corvane 2005$' 2>/dev/null); do
      width="$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')"
      if [ "${width:-0}" -ge 900 ]; then
        window=$id
        break 2
      fi
    done
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$shots/corvane.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "the main window did not appear"
  local size
  size="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x)"
  [ "$size" = 1000x680 ] || fail "the main window is $size, not the 1000x680 the clicks are placed for"
  # The window lists its start folder once it is up.
  sleep 1
  refocus
  # The "File Name" header: the rows sorted by name. Then the "New File Name" and "File Name"
  # columns widened by their right edges, so that longer names show whole.
  click 290 109
  drag 509 590
  drag 363 390
}

stop_window() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# --- Pictures of the holiday folder --------------------------------------------------------

start_window "$pictures"
# Alt+P is the Preview button: the default numbering of the listed files.
press alt+p
shoot main-window

# The "Start With" field, so that Ctrl+Tab moves through the method tabs from here on; each
# tab then has its first field focused.
click 150 505
press alt+t
dialog="$(wait_window '^Settings')"
shoot numbering-settings "$dialog"
press Escape
refocus

press ctrl+Tab Tab
type_text "2026_"
press Tab
type_text "5"
press alt+p
shoot tab-insert-delete

press ctrl+Tab Tab
type_text "IMG"
press Tab
type_text "Holiday"
press alt+p
shoot tab-replace-remove

press ctrl+Tab
type_text "Summer_"
press Tab
type_text "_small"
press alt+p
shoot tab-prefix-suffix

press ctrl+Tab Tab
type_text "05Dec2026"
press Tab Tab Tab
type_text "YYYY"
press Tab
type_text "-"
press Tab
type_text "MM"
press Tab
type_text "-"
press Tab
type_text "DD"
press Tab
type_text "IMG_"
press alt+p
shoot tab-date

press ctrl+Tab
type_text "Lower"
press Tab
type_text "Upper"
press alt+p
shoot tab-general

# The File menu has no access key: open it with the mouse and pick "Preferences..." by keys,
# counted from the end (Exit is last), so entries added above it do not move the choice.
click 20 8
press Up Up Return
dialog="$(wait_window '^Preferences')"
shoot preferences "$dialog"
press Escape
refocus

# Back to the Date tab, whose fields kept their values, and rename for real. The log window
# is made larger than it opens, to show more of its lines.
press ctrl+shift+Tab alt+p alt+a
log_window="$(wait_window '^Rename Log')"
xdotool windowsize "$log_window" 900 560
shoot rename-log "$log_window"
press alt+c
refocus
shoot after-apply
stop_window

# --- Pictures of the music folder ----------------------------------------------------------

start_window "$music"
click 150 505
# Backwards from the first tab to the last: ID3 Tag.
press ctrl+shift+Tab alt+m
dialog="$(wait_window '^ID3 Mask Editor')"
# From the mask back past Cancel, OK and Reset to the Saperator box (its text box is disabled
# until the box is ticked), tick it and type the separator; then back to the field buttons
# (Comment, Year, Genre, Artist, Album, Title): Artist, then Title.
press shift+Tab shift+Tab shift+Tab shift+Tab space Tab
type_text " - "
press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space shift+Tab shift+Tab space
shoot mask-editor "$dialog"
press alt+o
refocus
press ctrl+End
type_text ".mp3"
press alt+p
shoot tab-id3-tag
stop_window

# --- Small files ---------------------------------------------------------------------------

mkdir -p "$images"
# 256 colours without dithering keep the text sharp and the files a fraction of their size.
for picture in "$shots"/*.png; do
  convert "$picture" -strip +dither -colors 256 "PNG8:$images/$(basename "$picture")"
done
cp "$images/main-window.png" "$out"
echo "Saved $out and $(find "$images" -name '*.png' | wc -l) pictures in $images"
