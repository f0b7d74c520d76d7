#!/usr/bin/env bash
# Configures and builds the unit and form tests and the fuzz targets with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (what scripts/sanitize.sh runs).
# The tests are built without optimisation to build fast; the fuzz targets and the code they
# exercise are optimised (fuzz/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DBK_WITH_QT=OFF -DBK_BENCH=OFF -DBK_WERROR=ON -DBK_SANITIZE=ON -DBK_FUZZ=ON \
  -DBK_FUZZ_SECONDS="${BK_FUZZ_SECONDS:-20}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" >/dev/null
cmake --build build-asan -j "$jobs"
