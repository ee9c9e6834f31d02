#!/usr/bin/env bash
# Takes docs/record.png: page 1 of a calculation record that the program writes as PDF after the
# typical calculation of docs/window.png (5 m/s at PW25 in 100 mm, 3 bar, 20 °C), typed with the
# keyboard on an Xvfb screen, the record saved with Ctrl+Shift+P, rendered with pdftoppm.
#   docs/record-page.sh [PROGRAM]   (default build/release/ui/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox xdotool poppler-utils
program=${1:-build/release/ui/rivantix}
output=docs/record.png
work=$(mktemp -d)
pdf=$work/Rivantix-Protokoll.pdf

display=:$((90 + RANDOM % 9))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 9)); done
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
wm=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 2
export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
HOME=$work LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
xdotool windowactivate --sync "$window"
key() { for _ in $(seq "$2"); do xdotool key "$1"; done; }
# As in docs/screenshot.sh: point velocity, diameter, then temperature and pressure
# reached backwards, so that the profile factor keeps calculation mode.
xdotool type "5"
key Tab 5
xdotool type "100"
key shift+Tab 16
xdotool type "20"
key shift+Tab 1
xdotool type "3"
xdotool key alt+r
sleep 1
# The notes dialog, then the file dialog with the default name replaced by the path.
xdotool key ctrl+shift+p
sleep 1
xdotool type "Halle 3, Zuluft DN 100"
xdotool key Tab
xdotool type "Inbetriebnahme"
xdotool key Return
sleep 1
xdotool key ctrl+a
xdotool type "$pdf"
xdotool key Return
sleep 2

pdftoppm -png -r 72 -singlefile "$pdf" "${output%.png}"
echo "$output: $(pdftotext -layout "$pdf" - | head -3 | tr -s ' ')"
