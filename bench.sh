#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: the core's speed (Google Benchmark, median of 10
# repetitions). Not part of the tests. Installs what is missing from Debian's packages first.
# Arguments go to the benchmark, e.g. ./bench.sh --benchmark_filter=CalculationRun
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev

cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"

echo "== core (Google Benchmark)"
build/bench/bench/core_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 "$@"
