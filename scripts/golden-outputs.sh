#!/usr/bin/env bash
# Usage: scripts/golden-outputs.sh BUILD_DIR OUT_DIR
# Saves what quorvel-cli writes and prints (files, standard output, standard
# error, exit codes) for the sample skin, the picture fixtures under
# tests/data, the benchmark inputs and skins (folders and archives) built
# from the sample, so that two builds can be compared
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

# Whole skins built from the sample: a folder, one sized by skin.hints, and
# a zip archive (its files in one folder, with a region file) written with
# fixed dates so that its bytes are the same on every run. Each section's
# shape comes from a colour given, auto, the skin's region file or nothing.
mkdir -p skins/folder skins/hinted
for bitmap in main titlebar eqmain; do cp skin.bmp "skins/folder/$bitmap.bmp"; done
cp skin.bmp skins/hinted/main.bmp
cp skin.bmp skins/hinted/TitleBar.BMP
printf '[Skin]\r\nmainwinWidth=240\r\nmainwinHeight=100\r\n' >skins/hinted/SKIN.HINTS
python3 - skins/folder skins/archive.wsz "$root/tests/data/cli/overlap.region.txt" <<'PY'
import os, sys, zipfile
folder, archive, region = sys.argv[1:]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
    entries = [(name, os.path.join(folder, name)) for name in sorted(os.listdir(folder))] + [("Region.txt", region)]
    for name, path in entries:
        info = zipfile.ZipInfo("archive/" + name, date_time=(2020, 1, 1, 0, 0, 0))
        info.external_attr = 0o100644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(path, "rb") as f:
            out.writestr(info, f.read())
PY
cp skins/archive.wsz skins/in-place.wsz

# An archive's entries without the dates (a new entry carries the time it
# was written): name, size, CRC and the region file's bytes.
entries() {
  python3 - "$1" >"$out/runs/$2" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    for info in archive.infolist():
        print(info.filename, info.file_size, "%08x" % info.CRC, info.external_attr >> 16)
        if info.filename.lower().endswith("region.txt"):
            sys.stdout.write(archive.read(info).decode("latin-1"))
PY
}

run skin.folder.no-colour skin skins/folder --dry-run
run skin.folder.auto-json skin skins/folder --colour auto --dry-run --json
run skin.folder.pick-outside skin skins/folder --colour Normal=400,0 --dry-run
run skin.folder.write skin skins/folder --colour Normal=auto --colour Equalizer=0,0
cp skins/folder/region.txt "$out/runs/skin.folder.write.region.txt"
run skin.folder.refuse skin skins/folder --colour auto
run skin.folder.merge skin skins/folder --merge --colour Equalizer=auto --mode solid
cp skins/folder/region.txt "$out/runs/skin.folder.merge.region.txt"
run skin.folder.convert-json skin skins/folder --replace --reading winding --json
cp skins/folder/region.txt "$out/runs/skin.folder.convert.region.txt"
run skin.hinted skin skins/hinted --colour auto -o ../runs/skin.hinted.region.txt
run skin.archive.dry-run skin skins/archive.wsz --dry-run
run skin.archive.beside skin skins/archive.wsz --replace --colour Normal=auto --colour WindowShade=1,1
run skin.archive.beside-refused skin skins/archive.wsz --merge --colour auto
entries skins/archive-region.wsz skin.archive-region.entries && rm skins/archive-region.wsz
run skin.archive.in-place skin skins/in-place.wsz --merge --in-place --colour Equalizer=auto --json
entries skins/in-place.wsz skin.in-place.entries && rm skins/in-place.wsz
run skin.several skin skins/hinted skins/archive.wsz skins/missing --dry-run --colour auto

# Region fixtures converted to rectangles.
for region in *.region.txt; do
  run "$region.convert" convert "$region" -o -
  run "$region.convert-winding-json" convert "$region" --reading winding --section Normal --json \
    -o "../runs/$region.converted.txt"
done

# The help, the version, and what each command says to arguments it cannot
# take. Nothing here reads a picture, so no file is written.
run usage.none
run usage.help --help
run usage.help-short -h
run usage.help-word help
run usage.version --version
run usage.unknown-command frobnicate
for command in trace check skin convert; do
  run "usage.$command.help" "$command" --help
  run "usage.$command.unknown-option" "$command" x --no-such-option
  run "usage.$command.unknown-short" "$command" x -z
  run "usage.$command.no-operand" "$command"
done
run usage.trace.missing-value trace x --section
run usage.trace.flag-with-value trace x --list=yes
run usage.trace.bad-mode trace x --mode opaque
run usage.trace.bad-colour trace x --colour 12345
run usage.trace.bad-area trace x --area 1,2,3
run usage.trace.bad-area-number trace x --area 1,2,3,x
run usage.trace.bad-style trace x --exact --exact-style squares
run usage.trace.style-without-exact trace x --exact-style outlines
run usage.trace.bad-skip trace x --skip 0
run usage.trace.append-replace trace x --append --replace
run usage.trace.empty-output trace x --output=
run usage.trace.json-stdout trace x --json -o -
run usage.trace.section-break trace x --section $'A\nB'
run usage.trace.two-pictures trace x y
run usage.trace.joined-output trace x -oout.txt --list
run usage.check.bad-fill check r x --fill even
run usage.check.bad-scale check r x --scale 4
run usage.check.coverage-scale check r x --fill coverage --scale 2
run usage.check.empty-diff check r x --diff=
run usage.check.one-file check r
run usage.skin.bad-reading skin x --reading nonzero
run usage.skin.bad-section-colour skin x --colour Main=auto
run usage.skin.output-stdout skin x -o -
run usage.skin.output-two-skins skin x y -o out.txt
run usage.skin.output-in-place skin x -o out.txt --in-place
run usage.skin.replace-merge skin x --replace --merge
run usage.convert.replace-merge convert x --replace --merge
run usage.convert.json-stdout convert x --json --output=-
run usage.convert.two-files convert x y
