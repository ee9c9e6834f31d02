#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from rivantix.svg (needs rsvg-convert from the
# Debian package librsvg2-bin). Run it after changing the SVG and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" rivantix.svg --output "${size}x${size}/rivantix.png"
done
