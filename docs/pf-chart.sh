#!/usr/bin/env bash
# Takes docs/pf-chart.png: the chart window "Profilfaktor-Kurven" as it opens with Ctrl+K beside the
# restored calculator, on a 2560 x 1440 Xvfb screen with the Openbox window manager, after the
# typical calculation typed with the keyboard. Prints where both windows lie, so that one sees the
# chart opened beside the calculator and whole on the screen.
#   docs/pf-chart.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick
program=${1:-build/release/app/rivantix}
output=docs/pf-chart.png

source docs/desktop-session.sh
start_desktop 2560x1440
LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
xdotool windowactivate --sync "$window"
type_calculation 3
xdotool key alt+r
sleep 1
xdotool key ctrl+k
chart=$(xdotool search --sync --onlyvisible --name "Profilfaktor-Kurven" | head -1)
sleep 2

where() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([^ ]*\).*/\1/p;s/^ *Geometry: //p' | paste -sd' '; }
echo "calculator: $(where "$window"), chart: $(where "$chart")"
import -window "$chart" -frame "$output"
echo "$output: $(identify -format '%w x %h' "$output")"
