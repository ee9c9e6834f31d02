#!/usr/bin/env bash
# Takes docs/window-dark.png and docs/window-dark-scale2.png: the window under a dark colour
# scheme (the "darker" scheme of the Qt configuration tool qt6ct, with the Fusion style) at a scale
# factor of 1 and 2, on an Xvfb screen with the Openbox window manager, restored from maximised.
# The same calculation as in docs/window-scale2.png is typed with the keyboard and calculated with
# Return; then Tab takes the focus to the digits scroll bar, which shows its focus frame.
#   docs/screenshot-dark.sh [PROGRAM]   (default build/release/app/rivantix)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb openbox wmctrl xdotool imagemagick qt6ct
program=${1:-build/release/app/rivantix}

config=$(mktemp -d)
mkdir -p "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

source docs/desktop-session.sh
leftovers+=("$config")
start_desktop 2560x1800

# shoot SCALE OUTPUT
shoot() {
  LANG=de_DE.UTF-8 QT_SCALE_FACTOR=$1 XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct \
    "$program" >/dev/null 2>&1 &
  app=$!
  sleep 3
  local window
  window=$(xdotool search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  sleep 1
  xdotool windowactivate --sync "$window"
  type_calculation 2
  xdotool key Return
  key Tab 7
  sleep 1
  import -window "$window" -frame "$2"
  echo "$2: $(identify -format '%w x %h' "$2")"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
}

shoot 1 docs/window-dark.png
shoot 2 docs/window-dark-scale2.png
