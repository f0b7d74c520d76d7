# Sourced by the test scripts: end-to-end test runs side by side, each on an X server and in a
# runtime folder of its own, with the tests' course server up for all of them and started or
# stopped by none.
#   at_once_start              starts the course server
#   at_once NAME WM CTEST-ARGS  starts a ctest run of the e2e tests (under window manager WM,
#                               "" for none) in the background, its output kept in NAME's log
#   at_once_end                waits for every run, prints their logs one after another, stops
#                               the course server; fails when a run failed
# Called from a build folder. at_once_runs holds the runs' process groups, for a trap to stop.
at_once_runs=()
at_once_logs=()
at_once_runtimes=()

at_once_start() {
  ctest --output-on-failure -R '^e2e_course_server_start$'
}

at_once() {
  local name=$1 wm=$2
  shift 2
  local under=() runtime
  [ -z "$wm" ] || under=(bash "../tests/e2e/under-$wm.sh")
  runtime=$(mktemp -d)
  at_once_runtimes+=("$runtime")
  XDG_RUNTIME_DIR=$runtime setsid -w xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    "${under[@]}" ctest --output-on-failure -L e2e -FA e2e_course "$@" >"tests-$name.log" 2>&1 &
  at_once_runs+=($!)
  at_once_logs+=("tests-$name.log")
}

at_once_end() {
  local run status=0
  for run in "${at_once_runs[@]}"; do wait "$run" || status=1; done
  at_once_runs=()
  cat "${at_once_logs[@]}"
  at_once_logs=()
  rm -rf "${at_once_runtimes[@]}"
  at_once_runtimes=()
  ctest -R '^e2e_course_server_stop$' >/dev/null || status=1
  return "$status"
}

at_once_stop() {
  local run
  for run in "${at_once_runs[@]}"; do kill -- "-$run" 2>/dev/null || true; done
  rm -rf "${at_once_runtimes[@]}"
}
