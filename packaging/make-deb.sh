#!/usr/bin/env bash
# Makes the Debian package of Wendro from a build: BUILD/wendro_VERSION_ARCH.deb, the installed
# layout under /usr with its dependencies worked out from the binaries. The caches of the
# menu, the icons and the file types are updated by the triggers of the packages that own them;
# the package has no maintainer scripts.
# Usage: make-deb.sh BUILD VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg --print-architecture)
work="$build/deb"
root="$work/debian/wendro"

rm -rf "$work"
mkdir -p "$root/DEBIAN"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip > /dev/null
# strip leaves the compiler's notes; the package holds what a program needs to run.
binaries=(wendro wendroed kelpartm.ems libwendro_gui.so libwendro_sound.so)
for binary in "${binaries[@]}"; do
  strip --remove-section=.comment --remove-section=.note "$root/usr/lib/wendro/$binary"
done

doc="$root/usr/share/doc/wendro"
mkdir -p "$doc"
install -m 0644 "$here/debian/copyright" "$doc/copyright"
gzip -9 -n -c "$here/debian/changelog" > "$doc/changelog.gz"
chmod 0644 "$doc/changelog.gz"

# The libraries the programs and parts link, as dpkg-shlibdeps tells them; and what they read
# or start at run time: the Japanese font, the toolkit's translation, the soundfont and the
# opener of folder windows.
cd "$work"
printf 'Source: wendro\n\nPackage: wendro\nArchitecture: any\n' > debian/control
shlibs=$(dpkg-shlibdeps -O "${binaries[@]/#/-e$root/usr/lib/wendro/}")
depends="${shlibs#shlibs:Depends=}, fonts-ipafont-gothic, qt6-translations-l10n, timgm6mb-soundfont, xdg-utils"
rm debian/control

find "$root" -type d -exec chmod 0755 {} +
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k 2 > DEBIAN/md5sums)
chmod 0644 "$root/DEBIAN/md5sums"
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@SIZE@|$size|" \
    -e "s|@DEPENDS@|$depends|" "$here/debian/control.in" > "$root/DEBIAN/control"

package="$build/wendro_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" > /dev/null
echo "$package"
