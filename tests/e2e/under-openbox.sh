#!/usr/bin/env bash
# Runs a command on $DISPLAY under the openbox window manager, started for it and stopped after.
set -euo pipefail
# shellcheck source=tests/e2e/window-manager-ready.sh
. "$(dirname "$0")/window-manager-ready.sh"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; wait $wm 2>/dev/null || true' EXIT
wait_for_window_manager $wm
"$@"
