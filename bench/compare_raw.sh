#!/usr/bin/env bash
# Times the RAW decode of korvani-cli side by side with LibRaw's dcraw_emu at the same settings
# (camera white balance, sRGB, the same interpolation quality) on the DNG and a CRW of the
# sample folder, and prints the ratio ours/dcraw_emu (below 1: we are faster).
# Usage: bench/compare_raw.sh [build-dir]   (default: build); RUNS=n changes the 5 timed runs,
# QUALITY=q the interpolation quality (default 1).
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/bin/korvani-cli"
SAMPLES=../shared/testdata
RUNS=${RUNS:-5}
QUALITY=${QUALITY:-1}
if [[ ! -x "$CLI" ]]; then
  echo "korvani-cli not found at $CLI; build it first" >&2
  exit 0
fi
for tool in hyperfine dcraw_emu; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; nothing to compare" >&2
    exit 0
  fi
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FILES=("imageio-test_images/Blackmagic.dng" "digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW")
for file in "${FILES[@]}"; do
  if [[ ! -f "$SAMPLES/$file" ]]; then
    echo "$file is not in $SAMPLES; skipped" >&2
    continue
  fi
  ext=${file##*.}
  cp "$SAMPLES/$file" "$WORK/in.$ext"
  # Both write an uncompressed picture: ours a BMP, dcraw_emu its PPM beside the input.
  hyperfine --runs "$RUNS" --warmup 1 --export-json "$WORK/t.json" \
    "$CLI raw $WORK/in.$ext --quality $QUALITY -o $WORK/k.bmp" \
    "dcraw_emu -w -o 1 -q $QUALITY $WORK/in.$ext" >/dev/null
  python3 - "$WORK/t.json" "$file" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
ours, peer = r[0]["mean"], r[1]["mean"]
print(f"{sys.argv[2]}: ours {ours:.3f} s, dcraw_emu {peer:.3f} s, ratio {ours / peer:.2f}")
PY
done
