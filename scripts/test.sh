#!/usr/bin/env bash
# Installs what is needed, builds the optimised programs with warnings as errors, and runs every
# test: the end-to-end ones under Xvfb, those about windows once more under each of two window
# managers (openbox, and the stricter xfwm4), then the same tests and the fuzz targets under the
# sanitizers (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Line tables and function names only: the build compiles a quarter faster and a failure's stack
# still names file and line.
bash scripts/build.sh -DBK_WERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
jobs=$(nproc 2>/dev/null || echo 2)
# The sanitizer build compiles meanwhile at the lowest priority: the end-to-end tests mostly wait
# on windows and processes, and whatever runs here takes the processor first. It runs in a
# process group of its own (as the test runs below do) so that an early end of this script stops
# it too.
asan_log=build/sanitize-build.log
setsid -w nice -n 19 bash scripts/sanitize-build.sh >"$asan_log" 2>&1 &
asan_build=$!
# shellcheck source=tests/e2e/runs-at-once.sh
. tests/e2e/runs-at-once.sh
stop_jobs() {
  kill -- "-$asan_build" 2>/dev/null || true
  at_once_stop
}
trap stop_jobs EXIT
cd build
ctest --output-on-failure -j "$jobs" -LE e2e
if ctest -N -L e2e | grep -q 'Total Tests: [1-9]'; then
  # Each test runs once: it waits on what it needs to see, and a failure is a failure. The tests
  # that start no viewer and ask nothing of the course server run beside those that do, and the
  # window tests under the two window managers beside each other. Each run has an X server and a
  # runtime folder of its own: the blocks and instance locks of programs the user runs stay out of
  # the tests' way, and so do those of the other run.
  # A test suite not named here runs with the viewer's.
  viewer_free='^(Quiz|Builds/EveryModule|CommaLocaleExam|FormTest|TextBoxEditing|MultiLineTextBox'
  viewer_free+='|MaximizedFormTest|MsgBoxTest|DesktopTest|ProcessTest|ServicesTest|FilesTest'
  viewer_free+='|PlayerTest|PrintDialog|PdfPrintJob|CourseServer)\.'
  window_tests='^(WindowManager|MaximizedFormTest.TheWindowManagersRestore)'
  at_once_start
  at_once viewer "" -E "^WindowManager|$viewer_free|^e2e_course_server"
  at_once viewer-free "" -R "$viewer_free"
  at_once_end
  at_once_start
  at_once openbox openbox -R "$window_tests"
  at_once xfwm4 xfwm4 -R "$window_tests"
  at_once_end
fi
cd ..
if ! wait "$asan_build"; then
  cat "$asan_log"
  exit 1
fi
bash scripts/sanitize.sh
