#!/usr/bin/env bash
# Starts what a new user should see first: the drawing example, in real
# windows when there is a display, else off-screen with its picture saved.
set -euo pipefail
build=${1:-build}
wendro=$(cd "$build" && pwd)/bin/wendro
cd "$(dirname "$0")/../examples"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$wendro" run drawing.prg
fi
echo "No display: running examples/drawing.prg off-screen; its stage goes to /tmp/wendro-stage.png"
exec "$wendro" run --headless --stage-png /tmp/wendro-stage.png drawing.prg
