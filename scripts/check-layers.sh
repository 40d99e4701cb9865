#!/usr/bin/env bash
# Usage: scripts/check-layers.sh [SRC_DIR]
# Checks that every folder under SRC_DIR (default: the project's src/) is a
# known layer, that its files include only from their own layer or from
# layers below it, that its library links only layers below it, and that the
# plain C++ layers (the core: grid, tracer, region; and skin and web, which
# the page builds without Qt) include and link nothing of Qt. Prints every
# offence and exits 1 if there is one. docs/ARCHITECTURE.md draws the layers.
set -uo pipefail

src="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"

# Each layer's rank: a file may include from a layer of lower rank, or from
# its own folder. cli, toolkit and web (the page's module) stand side by
# side and see nothing of each other; all three may use skin.
declare -A rank=([grid]=0 [tracer]=1 [region]=2 [disk]=3 [picture]=3 [skin]=4 [web]=5 [cli]=5 [toolkit]=5 [app]=6)
plain=" grid tracer region skin web "

offences=0
offence() {
  echo "$1"
  offences=$((offences + 1))
}

# May a file of layer $1 use layer $2?
allowed() {
  [ "$1" = "$2" ] || [ "${rank[$2]}" -lt "${rank[$1]}" ]
}

for dir in "$src"/*/; do
  layer="$(basename "$dir")"
  if [ -z "${rank[$layer]+known}" ]; then
    offence "src/$layer: not a known layer (add it to scripts/check-layers.sh and docs/ARCHITECTURE.md)"
    continue
  fi
  while IFS= read -r -d '' file; do
    name="src/${file#"$src"/}"
    while IFS=: read -r line text; do
      if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
        used="${BASH_REMATCH[1]}"
        if [ -z "${rank[$used]+known}" ]; then
          offence "$name:$line: includes from \"$used/\", which is not a layer"
        elif ! allowed "$layer" "$used"; then
          offence "$name:$line: layer $layer includes from $used, which is not below it"
        fi
      elif [[ "$plain" == *" $layer "* && "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q|qt)[^\>]*\> ]]; then
        offence "$name:$line: $layer is plain C++ and includes Qt: ${text#*#}"
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

  # The folder's library links only layers below it.
  if [ -f "$dir/CMakeLists.txt" ]; then
    while IFS= read -r used; do
      used="${used#quorvel_}"
      [ -n "${rank[$used]+known}" ] || continue
      allowed "$layer" "$used" ||
        offence "src/$layer/CMakeLists.txt: links quorvel_$used, which is not below $layer"
    done < <(tr '\n' ' ' <"$dir/CMakeLists.txt" | grep -o 'target_link_libraries([^)]*)' | grep -o 'quorvel_[a-z]*' | sort -u)
    if [[ "$plain" == *" $layer "* ]] && grep -q 'Qt6::' "$dir/CMakeLists.txt"; then
      offence "src/$layer/CMakeLists.txt: $layer is plain C++ and links Qt"
    fi
  fi
done

if [ "$offences" -gt 0 ]; then
  echo "$offences layering offence(s)"
  exit 1
fi
echo "layers ok"
