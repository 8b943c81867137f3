#!/usr/bin/env bash
# Runs every korvani-cli verb over the sample pictures and prints one line per run: the command,
# its exit code and the SHA-256 of its standard output, error stream and output file. Two builds
# that should behave alike are compared by diffing their listings:
#
#   bench/cli_outputs.sh old/bin/korvani-cli > old.txt
#   bench/cli_outputs.sh build/bin/korvani-cli > new.txt
#   diff old.txt new.txt && echo identical
#
# SAMPLES (default ../shared/testdata) is searched for every file that is not a text.
set -uo pipefail
CLI=$(realpath "${1:-build/bin/korvani-cli}")
SAMPLES=${SAMPLES:-$(dirname "$0")/../../shared/testdata}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

hash_of() { if [[ -f "$1" ]]; then sha256sum < "$1" | cut -c1-16; else echo none; fi; }

# run ID OUTFILE ARGS...: the output file is hashed when the command made one.
run() {
  local id=$1 outfile=$2; shift 2
  "$CLI" "$@" > "$WORK/stdout" 2> "$WORK/stderr"
  local code=$?
  # Paths inside this run's scratch folder differ from run to run.
  sed -i "s|$WORK|WORK|g; s|$SAMPLES|SAMPLES|g" "$WORK/stdout" "$WORK/stderr"
  printf '%s\t%s\t%s\t%s\t%s\n' "$id" "$code" "$(hash_of "$WORK/stdout")" "$(hash_of "$WORK/stderr")" \
    "$(hash_of "$outfile")"
  rm -f "$outfile"
}

OPERATIONS=(
  "size 320 240|jpg" "size 321 199 --bicubic|png" "rotate 4500 --fill 102030|bmp"
  "rotate -1250 --no-resize|tif" "flip|gif" "reverse|jpg" "balance 80 90 100|png"
  "grayscale|bmp" "sharpen 300|tif" "sharpen -200|jpg" "crop 10 10 100 80 --angle 3.5|png"
  "crop 5 6 70 40|gif" "perspective 10 10 200 5 210 150 5 160|jpg" "blur 5|tif"
  "redeye 10 10 60 40 --eye 1 --threshold 120|png" "colour 90 80 100|jpg" "sharpness -50|bmp"
  "sharpness 200|jpg" "shadow 204060|png" "adjust 40 300 -20|jpg" "autoimprove|tif"
  "manual Wirbel 192|jpg" "manual Plasma 40 --extra 12|png" "size 2 2|jpg --qf 2"
  "reverse|bmp --bits 32"
)
MANUAL=("Licht-Teilen|3" "Relief|40" "Schräge|30" "Plasma|20" "Solarisieren|90" "Poster-Effekt|40"
  "Unschärfe|4" "Rauschen in Farbe|60 --seed 7" "Rauschen in Schwarz-Weiß|60" "Bewegung|5"
  "Mosaik|15" "Wirbel|100" "Fischauge|60" "Rot|200" "Grün|60" "Blau|30" "XRot|128" "XGrün|10"
  "XBlau|250" "Kacheln geteilt|40" "Kacheln überlappend|40")

mapfile -d '' FILES < <(find "$SAMPLES" -type f ! -iname '*.md' ! -iname '*.txt' ! -iname '*.rst' \
  ! -iname 'LICENSE*' ! -iname 'COPYING' ! -iname 'README*' ! -name SHA256SUMS -print0 | sort -z)

n=0
for file in "${FILES[@]}"; do
  n=$((n + 1))
  name=${file#"$SAMPLES"/}
  run "$name|info" none info "$file"
  mkdir -p "$WORK/import"
  run "$name|import" none import "$file" --to "$WORK/import"
  work=$(find "$WORK/import" -type f | head -n 1)
  if [[ -n "$work" ]]; then
    printf '%s\t%s\n' "$name|workfile" "$(hash_of "$work")"
    run "$name|export" "$WORK/exported.${work##*.}" export "$work" "$WORK/exported.${work##*.}"
    run "$name|thumb" "$WORK/thumb.jpg" thumb "$work" -o "$WORK/thumb.jpg"
  fi
  rm -rf "$WORK/import"
  run "$name|turn 1" "$WORK/t.jpg" turn 1 "$file" -o "$WORK/t.jpg"
  run "$name|turn 0 30 --left" "$WORK/t.png" turn 0 30 --left "$file" -o "$WORK/t.png"
  for entry in "${OPERATIONS[@]}"; do
    read -r -a words <<< "${entry%%|*}"
    read -r -a tail <<< "${entry#*|}"
    out="$WORK/out.${tail[0]}"
    run "$name|$entry" "$out" "${words[@]}" "$file" -o "$out" "${tail[@]:1}"
  done
  # The whole manual list on a few pictures: it is slow on large ones.
  if (( n % 8 == 1 )); then
    for entry in "${MANUAL[@]}"; do
      read -r -a rest <<< "${entry#*|}"
      run "$name|manual $entry" "$WORK/m.jpg" manual "${entry%%|*}" "${rest[@]}" "$file" -o "$WORK/m.jpg"
    done
  fi
done
# Usage errors: their one line and the usage text.
run "usage|none" none
run "usage|help" none --help
run "usage|bad verb" none nothing
run "usage|size range" none size 0 10 a.jpg -o b.jpg
run "usage|rotate fill" none rotate 10 --fill XYZ a.jpg -o b.jpg
run "usage|manual name" none manual Nichts 1 a.jpg -o b.jpg
run "usage|redeye eye" none redeye 1 1 2 2 --eye 9 a.jpg -o b.jpg
run "usage|turn kind" none turn 7 a.jpg -o b.jpg
run "usage|missing -o" none blur 3 a.jpg
run "usage|bad extension" none blur 3 "${FILES[0]}" -o b.xyz
