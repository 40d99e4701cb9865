#!/usr/bin/env bash
# Usage: version_test.sh PROGRAM EXPECTED
# PROGRAM --version prints exactly EXPECTED and succeeds, with no display to
# open a window on.
set -uo pipefail
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --version 2>&1)"
status=$?
if [ "$status" -ne 0 ] || [ "$out" != "$2" ]; then
  echo "$1 --version ended with $status and printed \"$out\", not \"$2\"." >&2
  exit 1
fi
