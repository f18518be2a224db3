#!/usr/bin/env python3
"""The README names, in one line, the Debian packages that a machine needs to run
a built program: the same list that `wendro build --verbose` prints at the end of
a build, which holds every library package that the parts link.

Usage: runtime_packages.py WENDRO README
"""
import os
import re
import subprocess
import sys
import tempfile

from support import PARTS, report, run, write_program

LEAD = "Debian packages a machine needs to run a built program:"
# What every Debian system has.
BASE = {"libc6", "libstdc++6", "libgcc-s1"}


def listed(text, where):
    lines = [line for line in text.splitlines() if LEAD in line]
    assert len(lines) == 1, f"{where}: {len(lines)} lines name the packages"
    words = lines[0].split(LEAD, 1)[1]
    return re.findall(r"[a-z0-9][a-z0-9.+-]+", words.split("(", 1)[0])


def linked_packages(folder):
    """The packages of the libraries the parts link, as dpkg-shlibdeps tells them."""
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "debian"))
        with open(os.path.join(tmp, "debian", "control"), "w") as f:
            f.write("Source: check\n\nPackage: check\nArchitecture: any\n")
        done = subprocess.run(["dpkg-shlibdeps", "-O"] +
                              ["-e" + os.path.join(folder, part) for part in PARTS],
                              cwd=tmp, capture_output=True, text=True, check=True)
    depends = done.stdout.split("=", 1)[1]
    return {item.split()[0] for item in depends.split(",")}


def main():
    wendro, readme = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(readme, encoding="utf-8") as f:
        in_readme = listed(f.read(), readme)
    with tempfile.TemporaryDirectory() as tmp:
        write_program(os.path.join(tmp, "a.prg"), "msg(a,b)\n")
        built = run([wendro, "build", "--verbose", "a.prg"], tmp)
        assert built.returncode == 0, built
        printed = listed(built.stdout, "wendro build --verbose")
    problems = []
    if in_readme != printed:
        problems.append(f"the README lists {in_readme}, the build prints {printed}")
    missing = linked_packages(os.path.dirname(wendro)) - BASE - set(printed)
    if missing:
        problems.append(f"the parts link libraries of {sorted(missing)}, which the list lacks")
    return report(problems, 2)


if __name__ == "__main__":
    sys.exit(main())
