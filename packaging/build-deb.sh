#!/usr/bin/env bash
# Builds the Debian package build/deb/rivantix_<version>-<release>_<arch>.deb in Release, with
# Debian's hardening flags (dpkg-buildflags: stack protector, fortify, full RELRO, BIND_NOW, PIE).
# Installs what is missing from Debian's packages first (dpkg-dev and file for the dependency list).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${DEB_PACKAGES[@]}"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }

rm -f build/deb/rivantix_*.deb
# The flags are passed on every call, not only read from the environment at the first configure,
# so that an existing build folder takes them too. The modules go into the multiarch library
# folder, where a private module of a package belongs (and which needs no ldconfig).
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DRIVANTIX_UI=ON -DRIVANTIX_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" >/dev/null
cmake --build build/deb -j"$(nproc)"
(cd build/deb && cpack)
ls build/deb/rivantix_*.deb
