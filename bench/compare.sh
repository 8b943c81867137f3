#!/usr/bin/env bash
# Times whole commands of korvani-cli side by side with libvips and ImageMagick on a 3600 x 2700
# JPEG and prints the ratios ours/vips and ours/ImageMagick (below 1: we are faster); then reading
# a series of 50 camera JPEGs until every thumbnail is listed beside vipsthumbnail (the case of
# bench_editor_series, when it is built). The last lines, one per case, "ratio <case> ours/vips=X",
# are meant for comparing runs: bench/compare.sh | grep ^ratio
# Usage: bench/compare.sh [build-dir]   (default: build)
#   RUNS=n changes the 5 timed runs; ONLY=text keeps the operations whose name contains it.
# The radius-200 blur takes about a minute per run for the peer tools.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/bin/korvani-cli"
if [[ ! -x "$CLI" ]]; then
  echo "korvani-cli not found at $CLI; build it first" >&2
  exit 0
fi
for tool in hyperfine vips convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; nothing to compare" >&2
    exit 0
  fi
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
IN="$WORK/in.jpg"
convert -size 3600x2700 plasma:fractal -seed 7 -quality 92 "$IN"

# Every tool writes JPEG quality 94, which our default quality factor 4 gives.
# The blur radius maps to sigma = radius / 2 (see imaging/Filters.h). ImageMagick runs its
# separable -blur: the same Gaussian as -gaussian-blur, which at sigma 100 would take hours.
sigma() { awk -v r="$1" 'BEGIN { printf "%g", r / 2 }'; }

# name | ours | vips | ImageMagick
CASES=(
  "decode+encode|$CLI rotate 0 $IN -o $WORK/k.jpg|vips copy $IN $WORK/v.jpg[Q=94]|convert $IN -quality 94 $WORK/m.jpg"
  "resize 1000 bicubic|$CLI size 1000 750 --bicubic $IN -o $WORK/k.jpg|vips resize $IN $WORK/v.jpg[Q=94] 0.2778 --kernel cubic|convert $IN -filter Catrom -resize 1000x1000 -quality 94 $WORK/m.jpg"
  "rotate 45 grow|$CLI rotate 4500 --fill FFFFFF $IN -o $WORK/k.jpg|vips similarity $IN $WORK/v.jpg[Q=94] --angle 45 --background 255|convert $IN -background white -rotate 45 -quality 94 $WORK/m.jpg"
  "blur radius 5|$CLI blur 5 $IN -o $WORK/k.jpg|vips gaussblur $IN $WORK/v.jpg[Q=94] $(sigma 5)|convert $IN -blur 0x$(sigma 5) -quality 94 $WORK/m.jpg"
  "blur radius 200|$CLI blur 200 $IN -o $WORK/k.jpg|vips gaussblur $IN $WORK/v.jpg[Q=94] $(sigma 200)|convert $IN -blur 0x$(sigma 200) -quality 94 $WORK/m.jpg"
  "sharpen 500|$CLI sharpen 500 $IN -o $WORK/k.jpg|vips sharpen $IN $WORK/v.jpg[Q=94]|convert $IN -unsharp 0x1+2 -quality 94 $WORK/m.jpg"
)

source bench/timing.sh

RATIOS=()
printf "%-22s %10s %10s %10s %10s %10s\n" "operation" "ours s" "vips s" "magick s" "ours/vips" "ours/magick"
for entry in "${CASES[@]}"; do
  IFS='|' read -r name ours vips magick <<<"$entry"
  [[ -n "${ONLY:-}" && "$name" != *"$ONLY"* ]] && continue
  o=$(mean_of "$ours" "$WORK/k.jpg")
  v=$(mean_of "$vips" "$WORK/v.jpg")
  m=$(mean_of "$magick" "$WORK/m.jpg")
  printf "%-22s %10s %10s %10s %10s %10s\n" "$name" "$o" "$v" "$m" "$(ratio "$o" "$v")" "$(ratio "$o" "$m")"
  RATIOS+=("ratio $name ours/vips=$(ratio "$o" "$v")")
done

# The series: our reading of the folder in the benchmark's process against one vipsthumbnail
# run over the same files (wall time of both, three runs each).
SERIES="series thumbnails 50"
SERIES_BENCH="$BUILD_DIR/bench/bench_editor_series"
if [[ -z "${ONLY:-}" || "$SERIES" == *"$ONLY"* ]]; then
  if [[ ! -x "$SERIES_BENCH" ]]; then
    echo "bench_editor_series not found at $SERIES_BENCH; the series case is left out" >&2
  elif "$SERIES_BENCH" --benchmark_filter='BM_ReadSeries50|BM_VipsThumbnail50' --benchmark_format=json \
       >"$WORK/series.json" 2>/dev/null; then
    read -r o v < <(python3 - "$WORK/series.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
def seconds(name):
    b = runs.get(name)
    return "%.4f" % (b["real_time"] / 1e3) if b and not b.get("error_occurred") else "-"
print(seconds("BM_ReadSeries50"), seconds("BM_VipsThumbnail50"))
PY
)
    printf "%-22s %10s %10s %10s %10s %10s\n" "$SERIES" "$o" "$v" "-" "$(ratio "$o" "$v")" "-"
    RATIOS+=("ratio $SERIES ours/vips=$(ratio "$o" "$v")")
  else
    echo "bench_editor_series failed; the series case is left out" >&2
  fi
fi

echo
printf "%s\n" "${RATIOS[@]}"
exit 0
