# What the benchmark scripts share (sourced): the optimised build they run, a private X server,
# a work folder, and the screen checks on what a user sees. BK_BENCH_BUILD names the build
# folder (default build-rel, configured RelWithDebInfo); the targets given are built first.
# BK_BENCH_CPUS (a CPU list for taskset, say 6,7) runs everything measured there, the X servers
# included, while the build keeps the cores the script was started on.
# shellcheck shell=bash
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BK_BENCH_BUILD:-build-rel}
bench_build() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "${BK_BENCH_JOBS:-3}" --target "$@" >/dev/null
}

# The prefix that runs a command on the benchmark's CPUs when BK_BENCH_CPUS names them; taskset
# becomes the program, so that a job started with it is the program itself.
pinned=()
if [ -n "${BK_BENCH_CPUS:-}" ]; then pinned=(taskset -c "$BK_BENCH_CPUS"); fi

work=$(mktemp -d)
chmod 700 "$work"
served=
bench_cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
  [ -z "$served" ] || bash course/serve.sh stop >/dev/null
  rm -rf "$work"
}
trap bench_cleanup EXIT
# The sample course on its usual port: the server that serve.sh started for this checkout is used
# and left alone; one started here is stopped at the end. Another server on the port stops the
# run: its pages are not this course's.
serve_course() {
  if ! bash course/serve.sh ours; then
    served=yes
    bash course/serve.sh start >/dev/null
  fi
}
# Starts a private X server on a display number it finds free itself (a number guessed here could
# name another user's server); names it in $1 once it answers. It never resets, so that a viewer
# started as the last one ends cannot meet a server that is closing its clients.
start_x() {
  local number="$work/display-$1"
  "${pinned[@]}" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$number" >/dev/null 2>&1 &
  local server=$! waited
  for waited in $(seq 300); do
    [ -s "$number" ] && break
    kill -0 "$server" 2>/dev/null && [ "$waited" -lt 300 ] ||
      { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  printf -v "$1" %s ":$(<"$number")"
}
start_x DISPLAY
export DISPLAY

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
least() { sort -n | head -1; }
machine() {
  echo "$(nproc --all) cores${BK_BENCH_CPUS:+ (measured on CPUs $BK_BENCH_CPUS)}," \
    "$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), build $build" \
    "($(awk -F= '/^CMAKE_BUILD_TYPE/ {print $2}' "$build/CMakeCache.txt"))"
}

# Milliseconds from a wall-clock start until the rectangle shows at least n pixels of a colour.
shown_after() {  # start colour,tolerance n x y w h
  "${pinned[@]}" "$build/bench/pixel_wait" --since "$1" --colour "$2" --at-least "$3" "${@:4}" \
    60000
}
# The sample course's heading colour (#1f3f7f), in the top left of the screen: the first
# contents page drawn, by the viewer (below its toolbar) or by the web-engine floor.
page_drawn() { shown_after "$1" 7F3F1F,24 40 0 0 800 260; }
