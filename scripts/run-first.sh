#!/usr/bin/env bash
# Starts what a new user should see first: the editor on an example program in build/bin,
# where RUN (F5) runs it at once. Without a display, the drawing example runs off-screen
# with its picture saved.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$build/bin"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./wendroed hello.prg
fi
echo "No display: running drawing.prg off-screen; its stage goes to /tmp/wendro-stage.png"
exec ./wendro run --headless --stage-png /tmp/wendro-stage.png drawing.prg
