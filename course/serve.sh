#!/usr/bin/env bash
# Serves the sample course with nginx on 127.0.0.1 (port BK_COURSE_PORT, default 8642).
#   serve.sh start   starts the server unless the one of this folder already answers
#   serve.sh ours    succeeds when the server answering on the port is the one of this folder
#   serve.sh stop    stops the server this script started
# The server of this folder answers with a mark it was given at its start, so that a server left
# on the port by someone else (another user, or a run killed before it could stop its own) is
# never taken for it: its pages and its access log are not this folder's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
port=${BK_COURSE_PORT:-8642}
# The server's files lie where no other user can plant or change them (its configuration above all).
run=${BK_COURSE_RUN:-${XDG_RUNTIME_DIR:-$HOME/.cache/vandor}/bk-course-$(id -u)-$port}
base="http://127.0.0.1:$port"

ours() {
  [ -f "$run/mark" ] && [ "$(curl -fsS "$base/.server-mark" 2>/dev/null)" = "$(cat "$run/mark")" ]
}

case "${1:-start}" in
  start)
    if ours; then exit 0; fi
    if curl -sS -o /dev/null "$base/" 2>/dev/null; then
      echo "Another server answers on port $port: stop it (one this script started before stops" \
        "with \"$0 stop\") or choose a free port (BK_COURSE_PORT)." >&2
      exit 1
    fi
    mkdir -p -m 700 "$run"
    mark=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    printf '%s' "$mark" > "$run/mark"
    sed -e "s|@RUN@|$run|g" -e "s|@PORT@|$port|g" -e "s|@ROOT@|$here|g" -e "s|@MARK@|$mark|g" \
      "$here/nginx.conf.in" > "$run/nginx.conf"
    nginx -p "$run" -c "$run/nginx.conf" -e "$run/error.log"
    for _ in $(seq 50); do
      ours && exit 0
      sleep 0.1
    done
    echo "The course server did not answer on port $port; see $run/error.log" >&2
    exit 1
    ;;
  ours)
    ours
    ;;
  stop)
    [ -f "$run/nginx.pid" ] && nginx -p "$run" -c "$run/nginx.conf" -e "$run/error.log" -s quit || true
    ;;
  *)
    echo "usage: $0 start|ours|stop" >&2
    exit 2
    ;;
esac
