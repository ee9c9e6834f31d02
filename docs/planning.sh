#!/usr/bin/env bash
# Takes the pictures of planning a measuring point from docs/FT-102-planung.rivantix (three
# operating cases, an EN 10220 DN 100 pipe, PW25, one 90° bend upstream): docs/cases-window.png
# (the calculator with "Betriebsfälle" beside it, Ctrl+B), docs/sensor-choice-cases.png
# ("Sensorwahl", Ctrl+E) and docs/data-sheet.png (the data sheet's pages side by side, saved as PDF
# from the menu "Datei" and rendered with pdftoppm), on a 1600 x 1000 Xvfb screen with Openbox.
#   docs/planning.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick poppler-utils
program=${1:-build/release/app/rivantix}
work=$(mktemp -d)
pdf=$work/Messstellenblatt.pdf

source docs/desktop-session.sh
leftovers+=("$work")
start_desktop 1600x1000
HOME=$work LANG=de_DE.UTF-8 "$program" docs/FT-102-planung.rivantix >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wmctrl -i -r "$window" -e 0,10,30,-1,-1
sleep 1
xdotool windowactivate --sync "$window"
xdotool key alt+r
sleep 1
xdotool key ctrl+b
cases=$(xdotool search --sync --onlyvisible --name "Betriebsf" | head -1)
sleep 2
import -window root -crop 1500x820+0+0 docs/cases-window.png

xdotool windowactivate --sync "$window"
xdotool key ctrl+e
choice=$(xdotool search --sync --onlyvisible --name "Sensorwahl" | head -1)
sleep 2
import -window "$choice" -frame docs/sensor-choice-cases.png

# The notes dialog, then the file dialog with the default name replaced by the path.
xdotool windowactivate --sync "$window"
xdotool key alt+d a
sleep 1
xdotool key Return
sleep 1
xdotool key ctrl+a
xdotool type "$pdf"
xdotool key Return
sleep 2
pdftoppm -png -r 50 "$pdf" "$work/page"
convert "$work"/page-*.png -bordercolor grey60 -border 1 +append docs/data-sheet.png
for picture in docs/cases-window.png docs/sensor-choice-cases.png docs/data-sheet.png; do
  echo "$picture: $(identify -format '%w x %h' "$picture")"
done
