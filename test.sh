#!/usr/bin/env bash
# Builds Rivantix and runs every test; exits non-zero on any failure.
# Installs what is missing from Debian's packages first.
#   1. the sources' formatting (clang-format, the root's .clang-format);
#   2. the debug build and its tests;
#   3. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. the fuzz targets (clang, libFuzzer): the regression inputs, then a short run of each.
# FUZZ_SECONDS sets the length of each fuzz run (default 30; 0 replays the regressions only).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== formatting"
scripts/format-check.sh

echo "== debug build and tests"
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs"
ctest --preset debug -j"$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

echo "== fuzz targets"
fuzz_seconds=${FUZZ_SECONDS:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
fuzz/smoke.sh build/fuzz "$fuzz_seconds"
