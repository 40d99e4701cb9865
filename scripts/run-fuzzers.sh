#!/usr/bin/env bash
# Usage: scripts/run-fuzzers.sh FUZZ_BUILD_DIR SECONDS
# Runs every libFuzzer target for SECONDS each, starting from its committed
# seeds in tests/fuzz/corpus/<target>/ and from the test fixtures of its kind
# under tests/data/ (never written to: new inputs go to a scratch folder). A finding stops the run; its input is kept in
# FUZZ_BUILD_DIR/fuzz-findings/ to be added to the seeds once fixed.
set -euo pipefail

build="${1:-build-fuzz}"
seconds="${2:-10}"
root="$(cd "$(dirname "$0")/.." && pwd)"
findings="$build/fuzz-findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The fixtures each target starts from besides its own seeds.
declare -A fixtures=(
  [picture_trace_fuzzer]="hostile trace"
  [region_merge_fuzzer]="region"
  [region_reader_fuzzer]="cli trace"
)

for seeds in "$root"/tests/fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  dirs=("$seeds")
  for folder in ${fixtures[$target]:-}; do dirs+=("$root/tests/data/$folder"); done
  mkdir -p "$work/$target"
  echo "Fuzzing $target for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
      -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
      "$work/$target" "${dirs[@]}" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log" >&2
    echo "$target found a fault; its input is in $findings/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$work/$target.log" | sed "s/^/  /" || true
done
