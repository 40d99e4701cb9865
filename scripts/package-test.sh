#!/usr/bin/env bash
# Usage: scripts/package-test.sh BUILD_DIR
# Checks the Debian package that `make package` left in BUILD_DIR/packages:
# lintian finds no errors, apt could install it, and its files, unpacked into
# a scratch root with dpkg -x, work there: both programs report the version
# the package carries, the installed quorvel-cli traces the sample skin as
# the build tree's does, the desktop entry validates, and the icons, help
# file, manual pages and completion lie where the desktop looks for them.
set -euo pipefail

build="${1:-build}"
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(ls -t "$build"/packages/quorvel_*.deb 2>/dev/null | head -n 1 || true)"
[ -n "$deb" ] || { echo "No package in $build/packages: run make package first." >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

echo "Package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -I "$deb"
version="$(dpkg-deb -f "$deb" Version)"

echo "--- lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "--- dependencies (apt-get install --simulate)"
apt-get install --simulate -qq "$(realpath "$deb")" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "apt cannot satisfy the package's dependencies"
}

echo "--- unpacked into a scratch root"
dpkg -x "$deb" "$work/root"
usr="$work/root/usr"

for program in quorvel quorvel-cli; do
  # No display: `quorvel --version` must answer without opening a window.
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/$program" --version 2>&1)" || true
  [ "$out" = "$program $version" ] || fail "$program --version printed \"$out\", not \"$program $version\""
done

sample="$root/samples/skin.bmp"
"$usr/bin/quorvel-cli" trace "$sample" -o "$work/installed.txt" 2>/dev/null || fail "the installed quorvel-cli could not trace $sample"
"$build/src/cli/quorvel-cli" trace "$sample" -o "$work/built.txt" 2>/dev/null
cmp -s "$work/installed.txt" "$work/built.txt" || fail "the installed quorvel-cli's region file differs from the build tree's"
"$usr/bin/quorvel-cli" trace "$sample" --exact -o "$work/exact.txt" 2>/dev/null || fail "trace --exact failed"
"$usr/bin/quorvel-cli" check "$work/exact.txt" "$sample" >/dev/null || fail "the exact region does not match $sample"

desktop-file-validate "$usr/share/applications/quorvel.desktop" || fail "the desktop entry is not valid"

# The window finds its help file at ../share/quorvel from its own folder.
[ -f "$usr/bin/../share/quorvel/Quorvel.HLP" ] || fail "no help file in share/quorvel"
for side in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${side}x${side}/apps/quorvel.png"
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  size="$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')" || true
  [ "$size" = "${side}x${side}" ] || fail "icon $icon is \"$size\", not ${side}x${side}"
done
for page in quorvel quorvel-cli; do
  gzip -t "$usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no manual page for $page"
done
bash -n "$usr/share/bash-completion/completions/quorvel-cli" || fail "the bash completion does not parse"
for doc in README.md copyright changelog.gz; do
  [ -f "$usr/share/doc/quorvel/$doc" ] || fail "no $doc in share/doc/quorvel"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed." >&2
  exit 1
fi
echo "Package checks passed."
