# Sourced by the scripts that take the pictures in docs/: an Xvfb screen with the Openbox window
# manager, ended with the program when the script ends, and the typical calculation typed into the
# window with the keyboard, as a user would.

app=
# Paths to remove when the script ends.
leftovers=()

end_desktop() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$wm" "$xvfb" 2>/dev/null
  [ ${#leftovers[@]} -eq 0 ] || rm -rf "${leftovers[@]}"
}

# start_desktop WIDTHxHEIGHT
start_desktop() {
  local display=:$((90 + RANDOM % 9))
  while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 9)); done
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap end_desktop EXIT
  sleep 2
  export DISPLAY=$display
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
}

key() { for _ in $(seq "$2"); do xdotool key "$1"; done; }

# type_calculation PRESSURE: 5 m/s operating point velocity, 100 mm, 20 °C and the operating
# pressure. The focus starts in the operating point velocity; the diameter is six Tabs on (the
# disabled standard point velocity is skipped, the mass flow follows the flow fields); the
# operating temperature and pressure are reached
# backwards, so that the profile factor keeps calculation mode.
type_calculation() {
  xdotool type "5"
  key Tab 6
  xdotool type "100"
  key shift+Tab 17
  xdotool type "20"
  key shift+Tab 1
  xdotool type "$1"
}
