#!/usr/bin/env bash
# Builds the Debian package build/deb/rivantix_<version>_<arch>.deb in Release.
# Installs what is missing from Debian's packages first (dpkg-dev and file for the dependency list).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${DEB_PACKAGES[@]}"

rm -f build/deb/rivantix_*.deb
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DRIVANTIX_UI=ON -DRIVANTIX_TESTS=OFF >/dev/null
cmake --build build/deb -j"$(nproc)"
(cd build/deb && cpack)
ls build/deb/rivantix_*.deb
