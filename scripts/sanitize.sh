#!/usr/bin/env bash
# Builds the tests, the fuzz targets and the programs under the sanitizers into build-asan/
# (scripts/sanitize-build.sh) and runs them: every unit and form test (each test suite in one
# process), each fuzz target for BK_FUZZ_SECONDS seconds (default 20), and under Xvfb the
# end-to-end tests of the test forms and the Qt backend's windows and services, of the exam
# programs (those about a window manager under openbox), and a chosen few of the viewer's.
# A sanitizer report from any program these tests start fails the run. Extra arguments go to
# the unit tests' ctest (e.g. -L fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
bash scripts/sanitize-build.sh
cd build-asan
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp:print_suppressions=0
ctest --output-on-failure -j "$jobs" -LE e2e "$@"

# The programs' reports go to files: a program that a test stops or that ends on its own
# leaves its report there even where the test cannot see it.
reports=$PWD/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
# No leak check: the programs end with _exit or are stopped by the tests, and a check forced at
# their end found only the media and font libraries' own (while the checker's thread that stops
# the others crashed now and then among the media threads).
export ASAN_OPTIONS=log_path=$reports/asan:detect_stack_use_after_return=1:detect_leaks=0
export UBSAN_OPTIONS=$UBSAN_OPTIONS:log_path=$reports/ubsan
# shellcheck source=tests/e2e/runs-at-once.sh
. ../tests/e2e/runs-at-once.sh
trap at_once_stop EXIT
# Three runs side by side, each on an X server and in a runtime folder of its own. The tests of
# the viewer and the browser run in the second, a chosen few. The exam under a frozen clock is
# left out: libfaketime, preloaded, is called by the sanitizer runtime before it has set itself
# up, and the program then hangs now and then at its start.
left_out='^(Viewer|ViewerLinks|Faults|Print|PageSchemes|BrowserTest|ExamNarration|NarrationLoad'
left_out+='|BlockTruncation|WindowManager|CommaLocaleExam)\.|^e2e_course_server'
# Of the viewer's tests, those that cover most of its Qt layer in about 90 s on two cores: the
# browser and its printing, the player, the finding windows and their keys, the hand-off to a
# lab program, the legend and its printing. The others pass under the sanitizers too, but are
# left out for their time (README).
viewer='^(BrowserTest\.|Viewer\.(OpensTheLetterF|PageDown|EscStops'
viewer+='|HelpShowsTheLegendOverTheBrowser)'
viewer+='|ViewerLinks\.(SearchLists|TheSearchBox|ACircuit)'
viewer+='|Print\.(TheLegendComesOut|WithTheLegendHidden))'
# Under openbox, the activation and closing of other programs' windows; the desktop calculator
# is the plain run's (the window manager's own calculator test takes 40 s of waiting).
exams='WindowManager\.(ActivationByTitle|AnExamStarted)'
status=0
at_once_start
at_once others "" -E "$left_out"
at_once viewer "" -R "$viewer"
at_once openbox openbox -R "^($exams|MaximizedFormTest\.TheWindowManagersRestore)"
at_once_end || status=1
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  echo "== $report"
  cat "$report"
  status=1
done
exit "$status"
