#!/usr/bin/env bash
# korvani-cli batch resize 800 over 50 camera-size JPEGs (4000 x 3000) against a shell loop of
# vipsthumbnail -s 800 and ImageMagick's mogrify -resize 800 over the same files; prints the
# seconds and the ratios ours/vips (aim: at most 1.0) and ours/ImageMagick. Every tool may use
# every core (ours a thread pool over the pictures, mogrify OpenMP, vips its own threads).
# Usage: bench/compare_batch.sh [build-dir]   (default: build); RUNS=n changes the 3 timed runs.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/bin/korvani-cli"
if [[ ! -x "$CLI" ]]; then
  echo "korvani-cli not found at $CLI; build it first" >&2
  exit 0
fi
for tool in hyperfine vipsthumbnail mogrify convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; nothing to compare" >&2
    exit 0
  fi
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/in" "$WORK/k" "$WORK/v" "$WORK/m"
# Five different photos-like pictures, each ten times under its own name.
for seed in 0 1 2 3 4; do
  convert -size 4000x3000 plasma:fractal -seed "$seed" -quality 92 "$WORK/source$seed.jpg"
done
for n in $(seq 1 50); do
  cp "$WORK/source$((n % 5)).jpg" "$WORK/in/img_$(printf %02d "$n").jpg"
done

DEFAULT_RUNS=3
source bench/timing.sh

ours=$(mean_of "$CLI batch resize 800 $WORK/in -o $WORK/k")
vips=$(mean_of "bash -c 'for f in $WORK/in/*.jpg; do vipsthumbnail -s 800 -o $WORK/v/%s.jpg \"\$f\"; done'")
magick=$(mean_of "mogrify -path $WORK/m -resize 800 $WORK/in/*.jpg")
count=$(ls "$WORK/k" | wc -l)
size=$(identify -format "%wx%h" "$WORK/k/img_01.jpg" 2>/dev/null)

printf "%-40s %10s\n" "50 JPEGs 4000x3000 -> width 800" "seconds"
printf "%-40s %10s\n" "korvani-cli batch resize 800" "$ours"
printf "%-40s %10s\n" "vipsthumbnail -s 800 (shell loop)" "$vips"
printf "%-40s %10s\n" "mogrify -resize 800" "$magick"
printf "%-40s %10s\n" "ours/vips (aim <= 1.0)" "$(ratio "$ours" "$vips")"
printf "%-40s %10s\n" "ours/ImageMagick" "$(ratio "$ours" "$magick")"
echo "ours wrote $count pictures of $size on $(nproc) cores"
