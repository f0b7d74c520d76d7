#!/usr/bin/env bash
# Serves the sample course with nginx on 127.0.0.1 (port BK_COURSE_PORT, default 8642).
#   serve.sh start   starts the server unless it already answers
#   serve.sh stop    stops the server this script started
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
port=${BK_COURSE_PORT:-8642}
# The server's files lie where no other user can plant or change them (its configuration above all).
run=${BK_COURSE_RUN:-${XDG_RUNTIME_DIR:-$HOME/.cache/vandor}/bk-course-$(id -u)-$port}
url="http://127.0.0.1:$port/bk_cbt/bk2/bka.bk"

case "${1:-start}" in
  start)
    if curl -fsS -o /dev/null "$url" 2>/dev/null; then exit 0; fi
    mkdir -p -m 700 "$run"
    sed -e "s|@RUN@|$run|g" -e "s|@PORT@|$port|g" -e "s|@ROOT@|$here|g" \
      "$here/nginx.conf.in" > "$run/nginx.conf"
    nginx -p "$run" -c "$run/nginx.conf" -e "$run/error.log"
    for _ in $(seq 50); do
      curl -fsS -o /dev/null "$url" 2>/dev/null && exit 0
      sleep 0.1
    done
    echo "The course server did not answer on port $port; see $run/error.log" >&2
    exit 1
    ;;
  stop)
    [ -f "$run/nginx.pid" ] && nginx -p "$run" -c "$run/nginx.conf" -e "$run/error.log" -s quit || true
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
