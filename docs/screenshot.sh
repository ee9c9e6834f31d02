#!/usr/bin/env bash
# Takes docs/window.png (scale 1) or docs/window-scale2.png (QT_SCALE_FACTOR=2): the window on a
# 2560 x 1800 Xvfb screen with the Openbox window manager, restored from maximised with its title
# bar, after a calculation typed with the keyboard (Tab, Shift+Tab and Alt+R, as a user would).
#   docs/screenshot.sh [SCALE [PROGRAM]]   (default 1 and build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick
scale=${1:-1}
program=${2:-build/release/app/rivantix}
output=docs/window.png
[ "$scale" = 1 ] || output=docs/window-scale$scale.png

source docs/desktop-session.sh
start_desktop 2560x1800
LANG=de_DE.UTF-8 QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
xdotool windowactivate --sync "$window"
type_calculation 2
xdotool key alt+r
sleep 1

import -window "$window" -frame "$output"
echo "$output: $(identify -format '%w x %h' "$output")"
