#!/usr/bin/env bash
# Peak memory of `quorvel-cli trace` on the generated inputs, against a run
# that only decodes the same picture; prints the difference per area cell.
#
#   bench/measure-memory.sh BUILD_DIR
set -euo pipefail

build=${1:-build}
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT

"$build/bench/trace_job_bench" --write-inputs "$inputs" >/dev/null

peak_kib() {  # peak resident set of a command, in KiB
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

printf '%-18s %11s %12s %12s %12s %9s\n' input "area cells" "decode KiB" "trace KiB" "extra KiB" "B/cell"
for image in "$inputs"/*.bmp; do
  name=$(basename "$image" .bmp)
  read -r width _ height < <("$build/bench/decode_only" "$image")
  cells=$(( (width + 4) * (height + 4) ))
  decode=$(peak_kib "$build/bench/decode_only" "$image")
  trace=$(peak_kib "$build/src/cli/quorvel-cli" trace "$image" -o "$inputs/$name.txt")
  extra=$(( trace - decode ))
  printf '%-18s %11d %12d %12d %12d %9.2f\n' "$name" "$cells" "$decode" "$trace" "$extra" \
    "$(echo "$extra * 1024 / $cells" | bc -l)"
done
