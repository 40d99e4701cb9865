#!/usr/bin/env bash
# Usage: tests/layering/check-layers-test.sh CHECK_SCRIPT
# The layering check on small made-up trees: a clean one passes, and each
# kind of offence fails it and is named.
set -uo pipefail

check="${1:?usage: $0 CHECK_SCRIPT}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# tree DIR: one file in each layer, each including only from below.
tree() {
  local root="$1"
  mkdir -p "$root"/{grid,tracer,region,disk,picture,skin,web,cli,toolkit,app}
  printf '#include <vector>\n' >"$root/grid/Grid.h"
  printf '#include "grid/Grid.h"\n' >"$root/tracer/Walk.h"
  printf '#include "tracer/Walk.h"\n#include "region/Other.h"\n' >"$root/region/Format.h"
  printf '#include <QImage>\n#include "grid/Grid.h"\n' >"$root/picture/Picture.h"
  printf '#include "disk/Save.h"\n#include "region/Format.h"\n' >"$root/skin/Layout.h"
  printf '#include "skin/Layout.h"\n' >"$root/web/Session.cpp"
  printf '#include "picture/Picture.h"\n#include "skin/Layout.h"\n' >"$root/cli/Run.cpp"
  printf '#include <QWidget>\n#include "picture/Picture.h"\n' >"$root/toolkit/Label.h"
  printf '#include "toolkit/Label.h"\n#include "region/Format.h"\n' >"$root/app/Form.cpp"
  printf 'target_link_libraries(quorvel_tracer PUBLIC quorvel_grid)\n' >"$root/tracer/CMakeLists.txt"
}

# expect NAME STATUS PATTERN SETUP: runs SETUP on a fresh tree, then the
# check, which must exit with STATUS and print a line matching PATTERN.
expect() {
  local name="$1" status="$2" pattern="$3" setup="$4"
  local root="$work/$name"
  tree "$root"
  (cd "$root" && eval "$setup")
  local output actual
  output="$(bash "$check" "$root")"
  actual=$?
  if [ "$actual" -ne "$status" ] || ! grep -q -- "$pattern" <<<"$output"; then
    echo "FAIL $name: exit $actual (expected $status), output:"
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name"
    passed=$((passed + 1))
  fi
}

expect clean 0 'layers ok' ':'
expect upward-include 1 'src/grid/Grid.h:2: layer grid includes from tracer' \
  'printf "#include \"tracer/Walk.h\"\n" >>grid/Grid.h'
expect sibling-include 1 'layer cli includes from toolkit' \
  'printf "#include \"toolkit/Label.h\"\n" >>cli/Run.cpp'
expect qt-in-core 1 'tracer is plain C++ and includes Qt' \
  'printf "#include <QString>\n" >>tracer/Walk.h'
expect qt-module-in-core 1 'region is plain C++ and includes Qt' \
  'printf "#include <QtCore/QFile>\n" >region/Save.cpp'
expect unknown-layer 1 'src/extras: not a known layer' \
  'mkdir extras && touch extras/Thing.h'
expect include-from-no-layer 1 'includes from "extras/", which is not a layer' \
  'printf "#include \"extras/Thing.h\"\n" >>app/Form.cpp'
expect upward-link 1 'links quorvel_app, which is not below tracer' \
  'printf "target_link_libraries(quorvel_tracer PUBLIC quorvel_grid\n  quorvel_app)\n" >tracer/CMakeLists.txt'
expect qt-in-skin 1 'skin is plain C++ and includes Qt' \
  'printf "#include <QImage>\n" >>skin/Layout.h'
expect skin-uses-web 1 'layer skin includes from web' \
  'printf "#include \"web/Session.h\"\n" >>skin/Layout.h'
expect qt-linked-by-core 1 'tracer is plain C++ and links Qt' \
  'printf "target_link_libraries(quorvel_tracer PUBLIC Qt6::Core)\n" >>tracer/CMakeLists.txt'

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
