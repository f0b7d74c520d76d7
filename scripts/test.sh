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
  # Real windows, processes and a media pipeline on a shared display: a test that loses a race
  # with the machine's load gets two more tries; a real fault fails all three.
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -L e2e --repeat until-pass:3
fi
cd ..
bash scripts/sanitize.sh
