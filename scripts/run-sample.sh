#!/usr/bin/env bash
# Usage: scripts/run-sample.sh BUILD_DIR
# With a display, opens the window on the bundled sample skin. Without one,
# traces the sample with quorvel-cli, prints the region file and checks it
# against the picture under every reading.
set -euo pipefail

build="${1:-build}"
root="$(cd "$(dirname "$0")/.." && pwd)"
sample="$(ls "$root"/samples/*.bmp 2>/dev/null | head -n 1 || true)"
if [ -z "$sample" ]; then
  echo "No sample skin in samples/; using a test picture instead." >&2
  sample="$root/tests/data/trace/block.bmp"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/src/app/quorvel" "$sample"
fi

echo "No display: tracing $sample with quorvel-cli instead of opening the window."
cli="$build/src/cli/quorvel-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$cli" trace "$sample" -o "$work/region.txt"
echo
echo "--- region.txt"
tr -d '\r' < "$work/region.txt"
echo
echo "--- quorvel-cli check"
status=0
"$cli" check "$work/region.txt" "$sample" || status=$?
# 4 only says that the region differs; anything else is a failure.
[ "$status" -eq 0 ] || [ "$status" -eq 4 ] || exit "$status"
