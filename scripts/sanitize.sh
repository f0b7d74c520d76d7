#!/usr/bin/env bash
# Builds the unit and form tests and the fuzz targets under the sanitizers into build-asan/
# (scripts/sanitize-build.sh) and runs them: every test (each test suite in one process), and
# each fuzz target for BK_FUZZ_SECONDS seconds (default 20). Extra arguments go to ctest (e.g.
# -L fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
bash scripts/sanitize-build.sh
cd build-asan
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp
ctest --output-on-failure -j "$jobs" -LE e2e "$@"
