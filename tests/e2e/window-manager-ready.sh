# shellcheck shell=bash
# Sourced by the scripts that run a command under a window manager: waits until the manager
# started as process $1 has claimed $DISPLAY (its check window, named on the root window, exists),
# and fails when it ends first or has not done so within a minute.
wait_for_window_manager() {
  local wm=$1 check
  for _ in $(seq 600); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window manager did not start" >&2
  return 1
}
