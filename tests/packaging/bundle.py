#!/usr/bin/env python3
"""What `wendro build --bundle` puts into a built folder, and that the bundle runs
on this machine with the toolkit and the sound libraries it brings: the libraries
of the parts less the C and C++ runtime libraries, none of them with a RUNPATH;
the platform and picture plug-ins with qt.conf and the list of their libraries,
each after those it needs; the translation, the font with its fontconfig file,
the soundfont, and a copyright file for every package; no file half made.

Usage: bundle.py WENDRO
"""
import os
import shutil
import sys
import tempfile

from support import EXAMPLES, dynamic_tags, read_events, report, run, write_program

BROUGHT = ("lib/libQt6Core.so.6", "lib/libQt6Widgets.so.6", "lib/libSDL2_mixer-2.0.so.0",
           "lib/libfluidsynth.so.3", "lib/libxcb.so.1", "lib/libQt6XcbQpa.so.6",
           "plugins/platforms/libqxcb.so", "plugins/platforms/libqoffscreen.so",
           "plugins/imageformats/libqjpeg.so", "plugins/libraries", "qt.conf",
           "translations/qtbase_ja.qm", "fonts/ipag.ttf", "fonts/fonts.conf",
           "sounds/TimGM6mb.sf2", "copyright/libqt6core6", "copyright/libsdl2-mixer-2.0-0",
           "copyright/fonts-ipafont-gothic", "copyright/timgm6mb-soundfont",
           "copyright/qt6-translations-l10n")
LEFT_TO_THE_MACHINE = ("libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
                       "ld-linux-x86-64.so.2")
DT_RUNPATH = 29
PROGRAM = "playmidi(music.mid)\nscreen(1)\ndrwcircle(100,100,50,14)\nmsg(できた,束)\n"


def main():
    wendro = os.path.abspath(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory(prefix="wendro-bundle-") as tmp:
        write_program(os.path.join(tmp, "bundled.prg"), PROGRAM)
        built = run([wendro, "build", "--bundle", "--verbose", "--out", "out", "bundled.prg"], tmp)
        folder = os.path.join(tmp, "out", "bundled")
        if built.returncode != 0 or built.stderr:
            return report([f"wendro build --bundle: {built.returncode} {built.stderr}"], 1)
        listed = {line.split(" ", 1)[1] for line in built.stdout.splitlines()
                  if line.startswith("bundled ")}
        files = set()
        for where, _, names in os.walk(folder):
            files |= {os.path.relpath(os.path.join(where, name), folder) for name in names}
        own = {"bundled.exe", "bundled.rdf", "libwendro_gui.so", "libwendro_sound.so"}
        if files - own != listed:
            problems.append(f"--verbose lists {sorted(listed ^ (files - own))} otherwise")
        missing = [name for name in BROUGHT if name not in files]
        if missing:
            problems.append(f"the bundle lacks {missing}")
        base = [name for name in LEFT_TO_THE_MACHINE if "lib/" + name in files]
        if base or any(name.endswith(".part") for name in files):
            problems.append(f"the bundle holds {base} or files half made")
        libraries = [name for name in files if name.startswith("lib/")]
        with_runpath = [name for name in libraries
                        if DT_RUNPATH in dynamic_tags(os.path.join(folder, name))]
        if with_runpath:
            problems.append(f"{with_runpath} keep their RUNPATH")
        with open(os.path.join(folder, "plugins", "libraries")) as f:
            preloaded = f.read().split()
        if not preloaded or any("lib/" + name not in files for name in preloaded):
            problems.append(f"plugins/libraries names {preloaded}")
        empty = [name for name in files if name.startswith("copyright/")
                 and os.path.getsize(os.path.join(folder, name)) == 0]
        if empty:
            problems.append(f"empty copyright files {empty}")

        # Here too the toolkit, the plug-in and the sound libraries are the bundle's.
        shutil.copy(os.path.join(EXAMPLES, "music.mid"), folder)
        log = os.path.join(tmp, "events.jsonl")
        done = run([os.path.join(folder, "bundled.exe")], folder,
                   {"WENDRO_HEADLESS": "1", "WENDRO_EVENTS": log, "LD_DEBUG": "files",
                    "WENDRO_WINDIR": os.path.join(tmp, "win")})
        started = [line.split("calling init: ", 1)[1].strip()
                   for line in done.stderr.splitlines() if "calling init: " in line]
        toolkit = [path for path in started
                   if any(name in path for name in ("libQt6", "libSDL2", "libqoffscreen"))]
        outside = [path for path in toolkit if not path.startswith(folder + "/")]
        shown = [e.get("text") for e in read_events(log) if e["event"] in ("msgbox", "part")]
        if done.returncode != 0 or shown != ["できた"] or len(toolkit) < 6 or outside:
            problems.append(f"the bundle here: status {done.returncode}, shown {shown}, "
                            f"loaded {toolkit}")
    return report(problems, 7)


if __name__ == "__main__":
    sys.exit(main())
