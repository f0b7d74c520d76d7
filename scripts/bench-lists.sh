#!/usr/bin/env bash
# A finding window's list refilled with all 12,400 words of a full "words.bk", timed on the
# screen from the key to the list drawn: the viewer's index window when a Backspace empties its
# text, against the floor of a Qt list given the same strings in one call (bench/list_floor).
# The two run at once on X servers of their own and take turns, so that both meet the same load
# of the machine; median and least of RUNS turns each (default 15). BK_VIEWER names another
# viewer program to measure (one built earlier, say); BK_BENCH_CPUS pins the runs (see
# bench-common.sh). Figures only, no verdicts.
set -euo pipefail
source "$(dirname "$0")/bench-common.sh"
runs=${RUNS:-15}
bench_build bk list_floor pixel_wait write_course_tables
serve_course
viewer_display=$DISPLAY
start_x floor_display

# The viewer with the full tables beside it, and folders of its own.
prog=$work/prog data=$work/data
mkdir -p "$prog" "$data/run"
chmod 700 "$data/run"
cp "${BK_VIEWER:-$build/bin/bk}" "$prog/bk"
cp "$build"/bin/*.jpg "$build"/bin/*.png "$prog/"
"$build/bench/write_course_tables" "$prog"

list=(30 114 600 40)  # the first rows of a finding window's list
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
white_at() { shown_after "$(now_ms)" FFFFFF,6 1 "$1" "$2" 1 1 >/dev/null; }

# One refill on display $1: "0" empties the list (no word begins with it), Backspace lists every
# word again.
refill_ms() {
  DISPLAY=$1 "${pinned[@]}" "$build/bench/pixel_wait" --key 0 --colour 000000,100 --at-most 0 \
    "${list[@]}" 20000 >/dev/null
  sleep 0.5
  DISPLAY=$1 "${pinned[@]}" "$build/bench/pixel_wait" --key BackSpace --colour 000000,100 \
    --at-least 20 "${list[@]}" 20000
}

APPDATA=$data XDG_RUNTIME_DIR=$data/run ProgramFiles=$data/programs "${pinned[@]}" "$prog/bk" \
  >/dev/null 2>&1 &
page_drawn "$(now_ms)" >/dev/null
click 167 11  # the course window's Search
white_at 290 52
sleep 1
click 167 11  # the search window's Index
sleep 3
click 290 52  # its text box

DISPLAY=$floor_display "${pinned[@]}" "$build/bench/list_floor" "$prog/words.bk" >/dev/null 2>&1 &
DISPLAY=$floor_display white_at 290 52
DISPLAY=$floor_display click 290 52

refill_ms "$viewer_display" >/dev/null  # a first refill of each, not counted
refill_ms "$floor_display" >/dev/null
for _ in $(seq "$runs"); do
  refill_ms "$viewer_display" >>"$work/bk.results"
  refill_ms "$floor_display" >>"$work/floor.results"
done

bk=$(median <"$work/bk.results")
fl=$(median <"$work/floor.results")
printf 'list of 12,400 items, key to list drawn, %d turns   median ms   least ms\n' "$runs"
printf '  bk index window  %25.1f %10.1f\n' "$bk" "$(least <"$work/bk.results")"
printf '  floor            %25.1f %10.1f\n' "$fl" "$(least <"$work/floor.results")"
printf '  bk / floor       %25.2f %10.2f\n' "$(awk -v a="$bk" -v b="$fl" 'BEGIN {print a / b}')" \
  "$(awk -v a="$(least <"$work/bk.results")" -v b="$(least <"$work/floor.results")" \
    'BEGIN {print a / b}')"
echo "machine: $(machine)"
