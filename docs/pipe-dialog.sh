#!/usr/bin/env bash
# Takes docs/pipe-dialog.png: the dialog "Rohrmaß" over the window on an Xvfb screen with the
# Openbox window manager, opened with Ctrl+D and set with the keyboard to a 2" schedule 40 pipe of
# ASME B36.10M (the standard two down from the first, the size four up from NPS 4), as a user would.
#   docs/pipe-dialog.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox xdotool imagemagick
program=${1:-build/release/app/rivantix}
output=docs/pipe-dialog.png

source docs/desktop-session.sh
start_desktop 1600x1200
LANG=de_DE.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
sleep 3

window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
xdotool windowactivate --sync "$window"
xdotool key ctrl+d
dialog=$(xdotool search --sync --onlyvisible --name "^Rohrma" | head -1)
xdotool windowactivate --sync "$dialog"
key Down 2
xdotool key alt+w
key Up 4
sleep 1

import -window "$dialog" -frame "$output"
echo "$output: $(identify -format '%w x %h' "$output")"
