#!/usr/bin/env bash
# Takes docs/window.png (scale 1) or docs/window-scale2.png (QT_SCALE_FACTOR=2): the window on a
# 2560 x 1800 Xvfb screen with the Openbox window manager, restored from maximised with its title
# bar, after a calculation typed with the keyboard (Tab, Shift+Tab and Alt+R, as a user would).
#   docs/screenshot.sh [SCALE [PROGRAM]]   (default 1 and build/release/ui/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick
scale=${1:-1}
program=${2:-build/release/ui/rivantix}
output=docs/window.png
[ "$scale" = 1 ] || output=docs/window-scale$scale.png

display=:$((90 + RANDOM % 9))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 9)); done
Xvfb "$display" -screen 0 2560x1800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
wm=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT
sleep 2
export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
LANG=de_DE.UTF-8 QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
xdotool windowactivate --sync "$window"
key() { for _ in $(seq "$2"); do xdotool key "$1"; done; }
# The focus starts in the operating point velocity; the diameter is five Tabs on (the disabled
# standard point velocity is skipped); the operating temperature and pressure are reached
# backwards, so that the profile factor keeps calculation mode.
xdotool type "5"
key Tab 5
xdotool type "100"
key shift+Tab 16
xdotool type "20"
key shift+Tab 1
xdotool type "2"
xdotool key alt+r
sleep 1

import -window "$window" -frame "$output"
echo "$output: $(identify -format '%w x %h' "$output")"
