#!/usr/bin/env bash
# Builds Rivantix in Release and opens the calculator window.
# Installs what is missing from Debian's packages first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${RUN_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"

# Without a display the program says so and exits with status 1.
exec build/release/app/rivantix "$@"
