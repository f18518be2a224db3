#!/usr/bin/env bash
# Installs the Debian packages that Wendro needs to build, run, test and package.
# Does nothing when they are all present; uses sudo when not run as root.
# With --bench it also installs what the benchmarks measure and compare with;
# with fuzz, what the fuzz targets need (clang with libFuzzer).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make python3 clang-format
  librsvg2-bin
  qt6-base-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  nlohmann-json3-dev libgtest-dev libgmock-dev
  fonts-ipafont-gothic xdg-utils qt6-translations-l10n libdbus-1-dev at-spi2-core
  xvfb xauth xdotool openbox poppler-utils dbus python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream man-db dpkg-dev lintian
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

if [ "${1:-}" = "--bench" ]; then
  packages+=(yabasic lua5.4 valgrind time)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "scripts/setup.sh: installing these packages needs root, and sudo is not installed." >&2
    echo "Run it as root, or install sudo as root (apt-get install sudo), add yourself to the" >&2
    echo "group sudo (adduser $(id -un) sudo), log in again and run it once more." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
