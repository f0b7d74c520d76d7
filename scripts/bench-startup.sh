#!/usr/bin/env bash
# Whole-program start-up and memory of the viewer and an exam program under Xvfb, on the sample
# course; median of RUNS runs (default 5). Figures only, no verdicts:
#   bk     start to the first contents page dispatched (its entry in history.bk)
#   floor  a minimal Qt WebEngine program of ours loading the same page (bench/webengine_floor)
#   quiz   an exam program (QUIZ, default quiz23) start to its set-up dialog shown
# For each: time to shown, peak resident memory of the main process (/usr/bin/time -v), and the
# proportional memory (PSS) of the whole process tree (browser helpers included) once shown.
# Needs a build with the programs (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
quiz=${QUIZ:-quiz23}
page="${BK_CONTENT_BASE:-http://127.0.0.1:8642/bk_cbt/bk2/}bkf.bk"
for p in build/bin/bk build/bench/webengine_floor "build/bin/$quiz"; do
  [ -x "$p" ] || { echo "missing $p: build first (scripts/build.sh)" >&2; exit 1; }
done
bash course/serve.sh start

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((300 + $$ % 300))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display

now_ms() { date +%s%3N; }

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

# One run: starts "$@" under time -v, waits for shown_test, records ms, PSS, peak RSS.
measure() {
  local name=$1 shown_test=$2; shift 2
  local dir="$work/$name.$run"
  mkdir -p "$dir/run" && chmod 700 "$dir/run"
  local start; start=$(now_ms)
  APPDATA="$dir" XDG_RUNTIME_DIR="$dir/run" /usr/bin/time -v -o "$dir/time" "$@" \
    >"$dir/out" 2>/dev/null &
  local timer=$!
  local waited=0
  until DIR=$dir $shown_test; do
    sleep 0.02
    waited=$((waited + 1))
    [ $waited -lt 3000 ] || { echo "$name never showed" >&2; break; }
  done
  local shown=$(($(now_ms) - start))
  sleep 1
  local child; child=$(cat /proc/$timer/task/*/children 2>/dev/null | awk '{print $1}')
  local pss=0
  if [ -n "$child" ]; then
    pss=$(tree_pss "$child")
    kill -TERM "$child" 2>/dev/null || true
  fi
  wait $timer 2>/dev/null || true
  local peak; peak=$(awk -F': ' '/Maximum resident/ {print $2}' "$dir/time")
  echo "$shown $pss $peak" >>"$work/$name.results"
}

bk_shown() { grep -qs '"bkf.bk"' "$DIR/Morvane/Vandorix/history.bk"; }
floor_shown() { grep -qs '^loaded' "$DIR/out"; }
quiz_shown() { xdotool search --onlyvisible --name '^Vandor Practice Exam' >/dev/null 2>&1; }

for run in $(seq "$runs"); do
  measure bk bk_shown build/bin/bk
  measure floor floor_shown build/bench/webengine_floor "$page"
  measure quiz quiz_shown "build/bin/$quiz"
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
printf '%-6s %12s %16s %16s   (median of %d runs)\n' program "shown ms" "tree PSS MB" "peak RSS MB" "$runs"
for name in bk floor quiz; do
  f="$work/$name.results"
  printf '%-6s %12s %16s %16s\n' "$name" "$(cut -d' ' -f1 "$f" | median)" \
    "$(( $(cut -d' ' -f2 "$f" | median) / 1024 ))" "$(( $(cut -d' ' -f3 "$f" | median) / 1024 ))"
done
