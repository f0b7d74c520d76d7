#!/usr/bin/env bash
# Configures and builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (what scripts/sanitize.sh runs): the unit and form tests, the fuzz targets, and the
# Qt backend with the programs and the end-to-end tests. All but the fuzz targets and the code
# they exercise (fuzz/CMakeLists.txt) are built without optimisation, with line tables only:
# they build fast and their reports still name file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
source scripts/compiler-cache.sh
cmake "${compiler_cache[@]}" -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DBK_WITH_QT=ON -DBK_BENCH=OFF -DBK_WERROR=ON -DBK_SANITIZE=ON -DBK_FUZZ=ON \
  -DBK_FUZZ_SECONDS="${BK_FUZZ_SECONDS:-20}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" >/dev/null
cmake --build build-asan -j "$jobs"
