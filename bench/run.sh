#!/usr/bin/env bash
# Runs the benchmarks through the wendro runner and prints statements per
# second and preprocessing time for each; then the builder and the start-up of a
# built program.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
wendro=$(cd "$build" && pwd)/bin/wendro
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_programs.py" "$work"
cp "$here"/*.prg "$work"/
export WENDRO_WINDIR="$work/win" WENDRO_STATS=1

report() {  # name, then the runner's statistics line
  awk -v name="$1" '/^statements/ {
    printf "%-24s %10d statements %9.3f s %12.0f statements/s %8.3f us/statement  preprocess %.1f ms\n",
           name, $2, $4, $6, ($2 > 0 ? $4 * 1e6 / $2 : 0), $8 * 1000 }'
}

for program in "$work"/*.prg; do
  name=$(basename "$program" .prg)
  (cd "$work" && "$wendro" run --headless --error-mode 1 "$program" 2>&1 >/dev/null) | report "$name (off-screen)"
done
if [ -f "$work/draw.prg" ] && command -v xvfb-run >/dev/null; then
  (cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24" "$wendro" run --error-mode 1 "$work/draw.prg" 2>&1 >/dev/null) |
    report "draw (shown, Xvfb)"
fi
python3 "$here/built.py" "$wendro" "$work"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1024x768x24" python3 "$here/built.py" --shown "$wendro" "$work"
fi
