#!/usr/bin/env bash
# Runs a command on $DISPLAY under the xfwm4 window manager, stricter than openbox: it obeys a
# window's size and function hints to the letter. Its compositor is off (Xvfb has no GL); it reads
# its settings through a private D-Bus session, from a home of its own, so that nothing the user
# set up is read or changed. Started for the command and stopped after.
set -euo pipefail
# shellcheck source=tests/e2e/window-manager-ready.sh
. "$(dirname "$0")/window-manager-ready.sh"
if [ -z "${BK_XFWM4_BUS:-}" ]; then
  BK_XFWM4_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
unset BK_XFWM4_BUS
home=$(mktemp -d)
NO_AT_BRIDGE=1 HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
  xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; wait $wm 2>/dev/null || true; rm -rf "$home"' EXIT
wait_for_window_manager $wm
"$@"
