#!/usr/bin/env bash
# Usage: scripts/golden-outputs.sh BUILD_DIR OUT_DIR
# Saves what quorvel-cli writes and prints (files, standard output, standard
# error, exit codes) for the sample skin, the picture fixtures under
# tests/data and the benchmark inputs, so that two builds can be compared
# with `diff -r`. Pictures are copied into OUT_DIR/inputs and the commands
# run there with relative paths, so no message names a folder of this
# machine.
set -uo pipefail

build="$(cd "${1:?usage: $0 BUILD_DIR OUT_DIR}" && pwd)"
out="${2:?usage: $0 BUILD_DIR OUT_DIR}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$build/src/cli/quorvel-cli"
bench="$build/bench/trace_job_bench"

rm -rf "$out"
mkdir -p "$out/inputs" "$out/runs"
out="$(cd "$out" && pwd)"

cp "$root/samples/skin.bmp" "$out/inputs/"
for picture in "$root"/tests/data/*/*.bmp "$root"/tests/data/*/*.png; do
  folder="$(basename "$(dirname "$picture")")"
  cp "$picture" "$out/inputs/$folder-$(basename "$picture")"
done
cp "$root"/tests/data/cli/*.region.txt "$root"/tests/data/trace/*.region.txt "$out/inputs/"
if [ -x "$bench" ]; then
  "$bench" --write-inputs "$out/inputs" >/dev/null
else
  echo "no $bench: benchmark inputs left out" >&2
fi

# run NAME ARGS...: quorvel-cli ARGS in the inputs folder; stdout, stderr and
# the exit code go to runs/NAME.{out,err,rc}.
run() {
  local name="$1"
  shift
  (cd "$out/inputs" && "$cli" "$@" >"$out/runs/$name.out" 2>"$out/runs/$name.err"; echo $? >"$out/runs/$name.rc")
}

cd "$out/inputs"
pictures=(*.bmp *.png)
for picture in "${pictures[@]}"; do
  for mode in transparent solid; do
    for way in trace exact; do
      flag=()
      [ "$way" = exact ] && flag=(--exact)
      base="$picture.$mode.$way"
      run "$base.write" trace "$picture" --mode "$mode" "${flag[@]}" --replace -o "$base.region.txt"
      run "$base.list" trace "$picture" --mode "$mode" "${flag[@]}" --list
      run "$base.list-json" trace "$picture" --mode "$mode" "${flag[@]}" --list --json
      if [ -f "$base.region.txt" ]; then
        mv "$base.region.txt" "$out/runs/"
        for fill in alternate winding; do
          run "$base.check-$fill" check "../runs/$base.region.txt" "$picture" --mode "$mode" --fill "$fill"
        done
      fi
    done
  done
done

# The region fixtures against the pictures they were made for, with a diff
# picture, and a section that is missing.
for region in *.region.txt; do
  for picture in trace-block.bmp skin.bmp; do
    run "$region.$picture.check" check "$region" "$picture" --diff "../runs/$region.$picture.diff.png"
  done
  run "$region.missing-section.check" check "$region" trace-block.bmp --section NoSuchSection
done
