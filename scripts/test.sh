#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (the end-to-end ones under Xvfb), then
# the same tests and the fuzz targets under the sanitizers (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
cd build
ctest --output-on-failure -j "$jobs" -LE e2e
if ctest -N -L e2e | grep -q 'Total Tests: [1-9]'; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -L e2e
fi
cd ..
bash scripts/sanitize.sh
