#!/usr/bin/env bash
# Usage: scripts/install-deps.sh [--web]
# Installs the Debian packages the build and the tests need, skipping those
# already present; with --web also those of the page (Emscripten, Chromium
# and npm, which brings fflate for the page and the runner of its tests). Runs as root, or through sudo when that is available.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps libx11-dev libxtst-dev libxext-dev openbox
  clang libclang-rt-dev
  dpkg-dev file lintian desktop-file-utils bash-completion groff-base
)
# python3: the page's skin tests make and read zip archives with its own zip code.
[ "${1:-}" = "--web" ] && packages+=(emscripten chromium python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The page fetches fflate, and its browser tests their runner, with npm. A node from elsewhere
# may bring its own npm and conflict with Debian's, so only the missing
# command is installed.
if [ "${1:-}" = "--web" ] && ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}. Run as root or install sudo." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
