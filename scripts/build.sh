#!/usr/bin/env bash
# Configures and builds the optimised programs into build/, with full debug information. Extra
# arguments go to cmake's configure step (the test command adds -DBK_WERROR=ON and asks for less
# debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
source scripts/compiler-cache.sh
cmake "${compiler_cache[@]}" -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBK_WERROR=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" "$@" >/dev/null
cmake --build build -j "$jobs"
