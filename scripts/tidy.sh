#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's sources (not the tests), by
# hand: it takes about four minutes on two cores. Needs the debug build's compile_commands.json,
# which the debug preset writes. Exits non-zero on any finding.
#   scripts/tidy.sh [REGEX]   only the files whose path matches REGEX, e.g. scripts/tidy.sh core/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages clang-tidy "${TEST_PACKAGES[@]}"
cmake --preset debug >/dev/null
# The generated files (moc, resources) must exist for the compile commands to work.
cmake --build --preset debug -j"$(nproc)" >/dev/null
run-clang-tidy -quiet -p build/debug "$(pwd)/${1:-(app|core|physics|pipes|sensors|ui|tools)/}"
