#!/usr/bin/env bash
# Runs the benchmarks (bench/bench.py) after installing what they compare with.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../scripts/setup.sh" --bench
exec python3 "$here/bench.py" "$build"
