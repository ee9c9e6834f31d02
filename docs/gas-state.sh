#!/usr/bin/env bash
# Takes docs/gas-state-dialog.png and docs/window-gas-state.png: on a 2560 x 1800 Xvfb screen with
# the Openbox window manager, the window restored from maximised, methane chosen in the "Gas" menu,
# "Gaszustand…" (Ctrl+G) filled in with the keyboard (gauge pressure at 500 m, 60 % humidity, the
# real-gas factor), then the typical calculation at 2.5 bar gauge typed and run with Alt+R.
#   docs/gas-state.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick
program=${1:-build/release/app/rivantix}

source docs/desktop-session.sh
start_desktop 2560x1800
LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
xdotool windowactivate --sync "$window"
# Gas → Methan: the fifth gas.
xdotool key alt+g
key Down 4
xdotool key Return
sleep 0.5
xdotool key ctrl+g
sleep 1
dialog=$(xdotool search --sync --onlyvisible --name "^Gaszustand$" | head -1)
xdotool key alt+b
sleep 0.3
xdotool key alt+h
sleep 0.3
xdotool key Tab ctrl+a
xdotool type "500"
xdotool key alt+f ctrl+a
xdotool type "60"
xdotool key alt+r
sleep 0.5
import -window "$dialog" -frame docs/gas-state-dialog.png
echo "docs/gas-state-dialog.png: $(identify -format '%w x %h' docs/gas-state-dialog.png)"
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$window"
type_calculation "2,5"
xdotool key alt+r
sleep 1
import -window "$window" -frame docs/window-gas-state.png
echo "docs/window-gas-state.png: $(identify -format '%w x %h' docs/window-gas-state.png)"
