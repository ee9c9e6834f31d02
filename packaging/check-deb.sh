#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (any error or warning fails), installs it with
# apt-get and checks the installed program: the desktop entry and the metainfo validate, the
# entry's Exec line finds the program, the icon is in the theme, the manual page is found, the
# measuring point file's type is in the MIME database, the program answers --version, says that
# it found no display without one and runs a batch without one, and started from the entry under
# Xvfb with a measuring point file it is still running after a few seconds and finds its two
# modules.
#
#   packaging/check-deb.sh           on a Debian 12 machine, as root or with sudo
#   packaging/check-deb.sh --fresh   only on a throwaway machine: removes the build packages again
#                                    before installing the .deb, so that the package's own
#                                    dependencies must bring everything the program needs
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=0
[ "${1:-}" = --fresh ] && fresh=1
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

packaging/build-deb.sh
deb=$(ls build/deb/rivantix_*.deb)
# Informational and pedantic notes are shown but pass.
lintian --fail-on error,warning --display-info --pedantic "$deb"
echo "lintian: no error and no warning on $deb"

source scripts/packages.sh
if [ "$fresh" -eq 1 ]; then
  echo "Removing the build packages before installing $deb"
  "${sudo[@]}" apt-get purge -y -q --autoremove "${DEB_PACKAGES[@]}" >/dev/null
  if dpkg-query -W -f='${Status}\n' libqt6widgets6 2>/dev/null | grep -q "ok installed"; then
    echo "libqt6widgets6 is still installed after removing the build packages" >&2
    exit 1
  fi
fi
ensure_packages xvfb xdotool desktop-file-utils appstream man-db shared-mime-info
"${sudo[@]}" apt-get install -y -q "./$deb"

app_id=example.vestrano.Rivantix
entry=/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry"
echo "desktop entry valid: $entry"
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic \
  "/usr/share/metainfo/$app_id.metainfo.xml"
echo "manual page: $(man -w rivantix)"
# dpkg's trigger of shared-mime-info has rebuilt the database with the package's type.
[ -f "/usr/share/mime/packages/$app_id.xml" ] || { echo "MIME type not installed" >&2; exit 1; }
grep -q '^application/x-rivantix:\*\.rivantix$' /usr/share/mime/globs ||
  { echo "the MIME database does not know *.rivantix" >&2; exit 1; }
echo "MIME type: $(grep -h 'application/x-rivantix' /usr/share/mime/globs)"
table=$(mktemp --suffix=.csv)
printf 'Rohrinnendurchmesser;mittlere Betriebsgeschwindigkeit\n50;1\n' >"$table"
echo "rivantix --batch without a display, German regional settings:"
env -i LANG=de_DE.UTF-8 /usr/bin/rivantix --batch "$table"
rm -f "$table"
echo "rivantix --version without a display: $(env -i /usr/bin/rivantix --version)"
if env -i /usr/bin/rivantix 2>/tmp/rivantix-no-display.log; then
  echo "the installed program started without a display" >&2
  exit 1
fi
echo "without a display: $(cat /tmp/rivantix-no-display.log)"
icon=$(sed -n 's/^Icon=//p' "$entry")
for path in "/usr/share/icons/hicolor/scalable/apps/$icon.svg" \
            "/usr/share/icons/hicolor/48x48/apps/$icon.png"; do
  [ -f "$path" ] || { echo "icon missing: $path" >&2; exit 1; }
done
# The Exec line without its field code (%f, the file to open).
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuU]$//')
echo "Exec=$command resolves to $(command -v "$command")"

display=:97
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/tmp/rivantix-xvfb.log 2>&1 &
xvfb=$!
program=
stop() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  true
}
trap stop EXIT
sleep 2
# Started as a file manager would for a measuring point file: the Exec line with the file, a
# German desktop session.
env DISPLAY="$display" LANG=de_DE.UTF-8 $command docs/FT-101.rivantix >/tmp/rivantix-run.log 2>&1 &
program=$!
sleep 5
if ! kill -0 "$program" 2>/dev/null; then
  echo "the installed program ended within 5 s:" >&2
  cat /tmp/rivantix-run.log >&2
  exit 1
fi
echo "the installed program is running under Xvfb after 5 s (pid $program)"
# It finds its modules in the library folder: Ctrl+K opens the profile factor curves (the chart
# module), and after a calculation Ctrl+Shift+P asks for the record's notes (the record module;
# without it a notice says that the record cannot be put out).
x() { env DISPLAY="$display" xdotool "$@"; }
shown() { x search --onlyvisible --name "^$1\$" >/dev/null; }
window=$(x search --sync --onlyvisible --name "Rivantix 2.2" | head -1)
x windowfocus --sync "$window" key ctrl+k
sleep 3
shown "Profilfaktor-Kurven" ||
  { echo "Ctrl+K opened no chart: is the chart module installed?" >&2; exit 1; }
echo "the installed program opens its profile factor curves (the chart module)"
x windowfocus --sync "$window" type 5
x key Tab Tab Tab Tab Tab
x type 100
x key alt+r
sleep 1
x windowfocus --sync "$window" key ctrl+shift+p
sleep 3
shown "Berechnungsprotokoll" ||
  { echo "Ctrl+Shift+P asked for no notes: is the record module installed?" >&2; exit 1; }
echo "the installed program asks for a record's notes (the record module)"
[ -s /tmp/rivantix-run.log ] && { echo "its output:"; cat /tmp/rivantix-run.log; }
if grep -q "qtbase_de.qm" /tmp/rivantix-run.log; then
  echo "the program found no German translation for its message boxes" >&2
  exit 1
fi
if ! ls /usr/share/fonts/truetype/liberation*/LiberationSans-Regular.ttf >/dev/null 2>&1; then
  echo "the window's font Liberation Sans is not installed" >&2
  exit 1
fi
echo "check-deb: all checks passed"
