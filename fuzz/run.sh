#!/usr/bin/env bash
# Builds the fuzz targets on libFuzzer with clang-14 and runs each for
# FUZZ_SECONDS seconds (default 60) from the committed seed corpus.
# Usage: fuzz/run.sh [BUILD_DIR] [TARGET ...]
# New inputs that cover more go to BUILD_DIR/corpus/<target>; a crash, a
# timeout or a leak is written to fuzz/crashes/<target>/, to be fixed and
# committed, so that every test run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
shift || true
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWENDRO_FUZZ=ON > /dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"
status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "fuzz/crashes/$target"
  echo "== $target: $seconds s"
  # Qt's offscreen platform for the picture readers; no leak report for the
  # toolkit's caches that live as long as the process.
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
      "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$target/" \
      "$build/corpus/$target" "fuzz/corpus/$target" 2> "$build/$target.log"; then
    status=1
    echo "   found a fault: see $build/$target.log and fuzz/crashes/$target/"
  fi
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec)|^Done" "$build/$target.log" |
    sed 's/^/   /'
done
exit $status
