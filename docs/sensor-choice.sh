#!/usr/bin/env bash
# Takes docs/sensor-choice.png: the window "Sensorwahl" as it opens with Ctrl+E beside the restored
# calculator, on a 2560 x 1440 Xvfb screen with the Openbox window manager, after the typical
# calculation typed with the keyboard at 150 °C and 5 bar, so that some sensors are refused.
#   docs/sensor-choice.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick
program=${1:-build/release/app/rivantix}
output=docs/sensor-choice.png

source docs/desktop-session.sh
start_desktop 2560x1440
LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
xdotool windowactivate --sync "$window"
type_calculation 5
# The temperature, next in the Tab order, typed as 20 by type_calculation and made 150 (a Tab into
# a field selects its text).
xdotool key Tab
xdotool type "150"
xdotool key alt+r
sleep 1
xdotool key ctrl+e
choice=$(xdotool search --sync --onlyvisible --name "Sensorwahl" | head -1)
sleep 2
import -window "$choice" -frame "$output"
echo "$output: $(identify -format '%w x %h' "$output")"
