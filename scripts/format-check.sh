#!/usr/bin/env bash
# Fails when a C++ source is not formatted as the root's .clang-format says; prints each place.
# Fix with: scripts/format-check.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find app bench core fuzz physics pipes sensors tests tools ui \
  \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run -Werror "${sources[@]}"
fi
