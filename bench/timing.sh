# Sourced by the compare scripts (after they cd to the project): the mean time of one command
# through hyperfine, and the ratio of two times. Needs WORK, a scratch folder. RUNS overrides
# the number of timed runs (DEFAULT_RUNS, else 5).

# mean_of COMMAND [OUTPUT]: mean seconds, or "-" when the command fails or, with OUTPUT, writes
# no such file.
mean_of() {
  local json="$WORK/result.json"
  [[ -n "${2:-}" ]] && rm -f "$2"
  if ! hyperfine --warmup 1 --runs "${RUNS:-${DEFAULT_RUNS:-5}}" --style none --export-json "$json" "$1" \
       >/dev/null 2>"$WORK/err" \
     || [[ -n "${2:-}" && ! -s "$2" ]]; then
    echo "-"
    return
  fi
  python3 -c 'import json,sys; print("%.4f" % json.load(open(sys.argv[1]))["results"][0]["mean"])' "$json"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
