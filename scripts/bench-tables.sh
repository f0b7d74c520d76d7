#!/usr/bin/env bash
# The course tables and the finding windows' searches on 12,400-row tables (bench/finding_bench),
# each beside its plain in-memory floor; medians of REPS repetitions (default 9). BK_BENCH_CPUS
# (a CPU list for taskset, say 6) runs the benchmark there; the build keeps the script's cores.
# Figures only.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BK_BENCH_BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${BK_BENCH_JOBS:-3}" --target finding_bench >/dev/null
pinned=()
if [ -n "${BK_BENCH_CPUS:-}" ]; then pinned=(taskset -c "$BK_BENCH_CPUS"); fi
# The repetitions of all benchmarks are run in a random interleaving, so that a change of the
# machine's load meets the real functions and their floors alike; rows in the benchmark's order.
order=$("$build/bench/finding_bench" --benchmark_list_tests | grep -v 'Floor$' | tr '\n' ' ')
"${pinned[@]}" "$build/bench/finding_bench" --benchmark_repetitions="${REPS:-9}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, -v names="$order" '/_median"/ {
      name = $1; gsub(/"|_median/, "", name)
      floor = sub(/Floor$/, "", name)
      t[name, floor] = $3
    }
    END {
      n = split(names, order, " ")
      printf "%-18s %12s %12s %8s   (medians, ms)\n", "", "real", "floor", "ratio"
      for (i = 1; i <= n; i++)
        printf "%-18s %12.3f %12.3f %8.2f\n", order[i], t[order[i], 0], t[order[i], 1],
               t[order[i], 0] / t[order[i], 1]
    }'
echo "machine: $(nproc --all) cores${BK_BENCH_CPUS:+ (measured on CPUs $BK_BENCH_CPUS)}," \
  "$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)," \
  "build $build ($(awk -F= '/^CMAKE_BUILD_TYPE/ {print $2}' "$build/CMakeCache.txt"))"
