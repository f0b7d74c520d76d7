#!/usr/bin/env bash
# Installs what is needed, builds, serves the sample course on 127.0.0.1:8642 and opens the
# course viewer on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash course/serve.sh start
exec build/bin/bk "$@"
