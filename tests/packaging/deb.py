#!/usr/bin/env python3
"""The Debian package made from a build: its control fields (dependencies worked
out from the binaries, with what the programs read or start at run time), its
files (the installed layout under /usr, with the copyright and changelog), no
maintainer scripts, and lintian finds no error in it.

Usage: deb.py BUILD_DIR SOURCE_DIR
"""
import os
import subprocess
import sys

from support import installed_files, report

RUN_TIME = ("fonts-ipafont-gothic", "qt6-translations-l10n", "timgm6mb-soundfont", "xdg-utils")
LINKED = ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6printsupport6", "libsdl2-mixer-2.0-0",
          "libsdl2-2.0-0", "libdbus-1-3", "libc6", "libstdc++6")


def output(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def main():
    build, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    version = sys.argv[3]
    status, made, errors = output(["bash", os.path.join(source, "packaging", "make-deb.sh"),
                                   build, version])
    if status != 0:
        print(f"FAIL make-deb.sh: {made}{errors}")
        return 1
    package = made.strip().splitlines()[-1]
    problems = []
    if os.path.basename(package) != f"wendro_{version}_amd64.deb" or \
            os.path.dirname(package) != build:
        problems.append(f"the package is {package}")

    _, fields, _ = output(["dpkg-deb", "--field", package])
    control = dict(line.split(": ", 1) for line in fields.splitlines() if ": " in line
                   and not line.startswith(" "))
    depends = {item.split()[0] for item in control.get("Depends", "").split(", ")}
    missing = set(RUN_TIME + LINKED) - depends
    if control.get("Package") != "wendro" or control.get("Version") != version or missing:
        problems.append(f"control fields {control}; Depends lacks {sorted(missing)}")
    _, info, _ = output(["dpkg-deb", "--info", package])
    scripts = [name for name in ("preinst", "postinst", "prerm", "postrm", "triggers")
               if f" {name} " in info]
    if scripts:
        problems.append(f"the package has maintainer scripts {scripts}")

    _, listing, _ = output(["dpkg-deb", "--contents", package])
    files = set()
    for line in listing.splitlines():
        name = line.split(None, 5)[5].split(" -> ")[0]
        if not line.startswith("d"):
            files.add(name.removeprefix("./"))
    expected = {"usr/" + name for name in installed_files()}
    expected |= {"usr/share/doc/wendro/copyright", "usr/share/doc/wendro/changelog.gz"}
    if files != expected:
        problems.append(f"the package holds {sorted(files - expected)} more and "
                        f"{sorted(expected - files)} missing")
    links = [line for line in listing.splitlines() if " -> " in line]
    if sorted(link.split(None, 5)[5].strip() for link in links) != [
            "./usr/bin/wendro -> ../lib/wendro/wendro",
            "./usr/bin/wendroed -> ../lib/wendro/wendroed"]:
        problems.append(f"the links of the package are {links}")

    # Errors fail; warnings are listed for whoever reads the log.
    status, said, errors = output(["lintian", "--no-tag-display-limit", package])
    for line in said.splitlines():
        print("lintian: " + line)
    if status != 0 or any(line.startswith("E: ") for line in said.splitlines()):
        problems.append(f"lintian finds errors (status {status}): {errors}")
    return report(problems, 5)


if __name__ == "__main__":
    sys.exit(main())
