#!/usr/bin/env bash
# Reading a series of 50 camera-size JPEGs (12 megapixels, made by the benchmark) until every
# thumbnail is listed, against vipsthumbnail making 100-pixel thumbnails of the same files, in
# one run; prints the ratio ours/vips (aim: at most 1.3) and the undo ring's memory after 25
# changes of a 3600 x 2700 picture (at most 25 pictures).
# Usage: bench/compare_series.sh [build-dir]   (default: build)
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/bench_editor_series"
if [[ ! -x "$BENCH" ]]; then
  echo "bench_editor_series not found at $BENCH; build it first" >&2
  exit 0
fi
JSON=$(mktemp)
trap 'rm -f "$JSON"' EXIT
"$BENCH" --benchmark_format=json >"$JSON" 2>/dev/null || { echo "the benchmark failed" >&2; exit 1; }
python3 - "$JSON" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
ours, vips = runs.get("BM_ReadSeries50"), runs.get("BM_VipsThumbnail50")
def ms(b): return b["real_time"] if b and not b.get("error_occurred") else None
o, v = ms(ours), ms(vips)
def cpu(b): return b.get("cpu_s") if b and not b.get("error_occurred") else None
oc, vc = cpu(ours), cpu(vips)
print("%-34s %10s %10s" % ("50 JPEGs 4000x3000", "wall ms", "CPU s"))
print("%-34s %10s %10s" % ("korvani series + thumbnails", "%.0f" % o if o else "-", "%.2f" % oc if oc else "-"))
print("%-34s %10s %10s" % ("vipsthumbnail -s 100", "%.0f" % v if v else "-", "%.2f" % vc if vc else "-"))
print("%-34s %10s %10s" % ("ours/vips (aim <= 1.3)", "%.2f" % (o / v) if o and v else "-",
                           "%.2f" % (oc / vc) if oc and vc else "-"))
ring = runs.get("BM_UndoRingMemory25Changes")
if ring:
    print("undo ring after 25 changes of 3600x2700: %d bytes = %.2f pictures of %d bytes"
          % (ring["ring_bytes"], ring["ring_per_picture"], ring["picture_bytes"]))
PY
