#!/usr/bin/env bash
# Runs every benchmark program the build made, then prints the report: each figure of
# bench/bounds.json against its bound (also written to BUILD/bench-report.json). The report
# is for people: a bound not met does not fail the run; a benchmark program that crashes does.
set -euo pipefail
build=${1:-build}
root="$(cd "$(dirname "$0")/.." && pwd)"
results="$build/bench/results"
rm -rf "$results"
mkdir -p "$results"
status=0
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_min_time=0.2 --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json || status=1
done
python3 "$root/tools/bench-report.py" "$results" "$root/bench/bounds.json" "$build/bench-report.json"
exit $status
