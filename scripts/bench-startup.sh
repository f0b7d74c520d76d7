#!/usr/bin/env bash
# Whole-program start-up and memory of the viewer and an exam program under Xvfb, on the sample
# course, timed on the screen; median of RUNS runs (default 5). Figures only, no verdicts:
#   bk     start to the first contents page drawn (its heading's colour on the screen)
#   floor  a minimal Qt WebEngine program of ours drawing the same page (bench/webengine_floor)
#   quiz   an exam program (QUIZ, default quiz23) start to its set-up dialog drawn
# For each: time to drawn, peak resident memory of the main process (/usr/bin/time -v), and the
# proportional memory (PSS) of the whole process tree (browser helpers included) once drawn.
# BK_BENCH_CPUS pins the runs (see bench-common.sh).
set -euo pipefail
source "$(dirname "$0")/bench-common.sh"
runs=${RUNS:-5}
quiz=${QUIZ:-quiz23}
page="${BK_CONTENT_BASE:-http://127.0.0.1:8642/bk_cbt/bk2/}bkf.bk"
bench_build bk webengine_floor "$quiz" pixel_wait
serve_course

# Summed PSS (kB) of a process and all its descendants.
tree_pss() {
  local pids=("$1") all=() next kb=0
  while [ ${#pids[@]} -gt 0 ]; do
    all+=("${pids[@]}")
    next=()
    for p in "${pids[@]}"; do
      for c in $(cat /proc/"$p"/task/*/children 2>/dev/null); do next+=("$c"); done
    done
    pids=("${next[@]}")
  done
  for p in "${all[@]}"; do
    kb=$((kb + $(awk '/^Pss:/ {print $2}' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)))
  done
  echo "$kb"
}

# The set-up dialog's white number box, where nothing else stands (no window manager moves it).
dialog_drawn() { shown_after "$1" FFFFFF,6 60 314 261 30 6; }

# One run: starts "$@" under time -v, waits until drawn_test sees it, records ms, PSS, peak RSS.
measure() {
  local name=$1 drawn_test=$2; shift 2
  local dir="$work/$name.$run"
  mkdir -p "$dir/run" && chmod 700 "$dir/run"
  local start; start=$(now_ms)
  APPDATA="$dir" XDG_RUNTIME_DIR="$dir/run" "${pinned[@]}" /usr/bin/time -v -o "$dir/time" "$@" \
    >"$dir/out" 2>/dev/null &
  local timer=$!
  local shown; shown=$($drawn_test "$start") || { echo "$name never drawn" >&2; shown=-1; }
  sleep 1
  local child; child=$(cat /proc/$timer/task/*/children 2>/dev/null | awk '{print $1}')
  local pss=0
  if [ -n "$child" ]; then
    pss=$(tree_pss "$child")
    kill -TERM "$child" 2>/dev/null || true
  fi
  wait $timer 2>/dev/null || true
  local peak; peak=$(awk -F': ' '/Maximum resident/ {print $2}' "$dir/time")
  echo "${shown%.*} $pss $peak" >>"$work/$name.results"
}

for run in $(seq "$runs"); do
  measure bk page_drawn "$build/bin/bk"
  measure floor page_drawn "$build/bench/webengine_floor" "$page"
  measure quiz dialog_drawn "$build/bin/$quiz"
done

printf '%-6s %12s %16s %16s   (median of %d runs)\n' program "drawn ms" "tree PSS MB" "peak RSS MB" "$runs"
for name in bk floor quiz; do
  f="$work/$name.results"
  printf '%-6s %12s %16s %16s\n' "$name" "$(cut -d' ' -f1 "$f" | median)" \
    "$(( $(cut -d' ' -f2 "$f" | median | cut -d. -f1) / 1024 ))" \
    "$(( $(cut -d' ' -f3 "$f" | median | cut -d. -f1) / 1024 ))"
done
echo "bk / floor: $(awk -v a="$(cut -d' ' -f1 "$work/bk.results" | median)" \
  -v b="$(cut -d' ' -f1 "$work/floor.results" | median)" 'BEGIN {printf "%.2f", a / b}')"
echo "machine: $(machine)"
