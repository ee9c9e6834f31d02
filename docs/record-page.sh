#!/usr/bin/env bash
# Takes docs/record.png: page 1 of a calculation record that the program writes as PDF after the
# typical calculation of docs/window.png (5 m/s at PW25 in 100 mm, 3 bar, 20 °C), typed with the
# keyboard on an Xvfb screen, the record saved with Ctrl+Shift+P, rendered with pdftoppm.
#   docs/record-page.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox xdotool poppler-utils
program=${1:-build/release/app/rivantix}
output=docs/record.png
work=$(mktemp -d)
pdf=$work/Rivantix-Protokoll.pdf

source docs/desktop-session.sh
leftovers+=("$work")
start_desktop 1600x1200
HOME=$work LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
xdotool windowactivate --sync "$window"
type_calculation 3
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
