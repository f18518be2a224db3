#!/usr/bin/env bash
# Makes the plain Debian 12 root that bare_debian.py runs a bundled program in: a minimal
# system (debootstrap's minbase) without Qt, SDL, fonts or soundfonts, from the Debian mirror
# that this machine's apt uses. Needs root and debootstrap; takes a few minutes once, then the
# root is kept under /var/tmp for later runs.
# Usage: make_bare_root.sh [ROOT]   (default /var/tmp/wendro-debootstrap)
set -euo pipefail
root=${1:-/var/tmp/wendro-debootstrap}
if [ -e "$root/etc/debian_version" ]; then
  echo "$root is made already"
  exit 0
fi
mirror=$(apt-cache policy | awk '/ bookworm\/main / { print $2; exit }')
mirror=${mirror:-http://deb.debian.org/debian}
# Made beside its place and moved there whole, so that a root half made is never taken.
rm -rf "$root.partial"
debootstrap --variant=minbase bookworm "$root.partial" "$mirror"
mv "$root.partial" "$root"
echo "$root made from $mirror"
