#!/usr/bin/env bash
# Opening the 12-megapixel iPhone HEIC of the sample folder, side by side with libvips:
#   import: what opening in the editor does (decode, write the lossless working file)
#   to JPEG: decode and write a JPEG of quality 94, as `vips copy` does
# and prints the ratios ours/vips (below 1: we are faster).
# Usage: bench/compare_heic.sh [build-dir]   (default: build); RUNS=n changes the 5 timed runs.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/bin/korvani-cli"
SAMPLES=${SAMPLES:-../shared/testdata}
IN="$SAMPLES/metadata-extractor-images/heic/IMG_1034.heic"
if [[ ! -x "$CLI" || ! -f "$IN" ]]; then
  echo "korvani-cli ($CLI) or the sample ($IN) is missing" >&2
  exit 0
fi
for tool in hyperfine vips; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; nothing to compare" >&2
    exit 0
  fi
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/import"

source bench/timing.sh

vips=$(mean_of "vips copy '$IN' '$WORK/v.jpg[Q=94]'")
import=$(mean_of "'$CLI' import '$IN' --to '$WORK/import'")
jpeg=$(mean_of "'$CLI' rotate 0 '$IN' -o '$WORK/k.jpg'")
printf "%-28s %10s %10s %10s\n" "operation" "ours s" "vips s" "ours/vips"
printf "%-28s %10s %10s %10s\n" "open (working file)" "$import" "$vips" "$(ratio "$import" "$vips")"
printf "%-28s %10s %10s %10s\n" "decode + JPEG 94" "$jpeg" "$vips" "$(ratio "$jpeg" "$vips")"
