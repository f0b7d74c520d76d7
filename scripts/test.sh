#!/usr/bin/env bash
# Installs what is needed, builds the optimised programs with warnings as errors, and runs every
# test: the end-to-end ones under Xvfb, those about windows once more under each of two window
# managers at once (openbox, and the stricter xfwm4), then the same tests and the fuzz targets
# under the sanitizers (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DBK_WERROR=ON
jobs=$(nproc 2>/dev/null || echo 2)
# The sanitizer build compiles meanwhile at the lowest priority: the end-to-end tests mostly wait
# on windows and processes, and whatever runs here takes the processor first. It runs in a
# process group of its own (as the window tests below do) so that an early end of this script
# stops it too.
asan_log=build/sanitize-build.log
setsid -w nice -n 19 bash scripts/sanitize-build.sh >"$asan_log" 2>&1 &
asan_build=$!
runtime=
window_runs=()
stop_jobs() {
  for group in "$asan_build" "${window_runs[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  [ -z "$runtime" ] || rm -rf "$runtime"
}
trap stop_jobs EXIT
cd build
ctest --output-on-failure -j "$jobs" -LE e2e
if ctest -N -L e2e | grep -q 'Total Tests: [1-9]'; then
  # A runtime folder of their own: the blocks and instance locks of programs the user runs
  # stay out of the tests' way.
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
  screen=(-s "-screen 0 1920x1080x24")
  # Each test runs once: it waits on what it needs to see, and a failure is a failure.
  xvfb-run -a "${screen[@]}" ctest --output-on-failure -L e2e -E '^WindowManager'
  # The window tests under each of the two window managers, both at once, each on an X server of
  # its own. The course server is up for both: neither run starts or stops it.
  window_tests='^(WindowManager|MaximizedFormTest.TheWindowManagersRestore)'
  ctest --output-on-failure -R '^e2e_course_server_start$'
  window_runs=()
  for wm in openbox xfwm4; do
    setsid -w xvfb-run -a "${screen[@]}" bash "../tests/e2e/under-$wm.sh" ctest \
      --output-on-failure -L e2e -FA e2e_course -R "$window_tests" >"window-tests-$wm.log" 2>&1 &
    window_runs+=($!)
  done
  window_status=0
  for run in "${window_runs[@]}"; do wait "$run" || window_status=1; done
  window_runs=()
  ctest -R '^e2e_course_server_stop$' >/dev/null
  cat window-tests-openbox.log window-tests-xfwm4.log
  [ "$window_status" = 0 ]
fi
cd ..
if ! wait "$asan_build"; then
  cat "$asan_log"
  exit 1
fi
bash scripts/sanitize.sh
