#!/usr/bin/env python3
"""A folder made by `wendro build --bundle` runs on a plain Debian 12 that has
none of the packages of Qt, SDL2_mixer, the fonts or the soundfont: the minimal
root that make_bare_root.sh makes, entered with chroot. The bundled program runs
off-screen with its sound rendered to a file and gives the events it gives on
this machine, with no part event; its stage, drawn by the runner placed in the
same folder, shows the Japanese text as it does here; and on a virtual display
it opens its windows through the bundled xcb plug-in.

Skipped (status 77) without the root, or when not run as root.
Usage: bare_debian.py WENDRO [ROOT]
"""
import array
import os
import shutil
import subprocess
import sys
import tempfile

from support import EXAMPLES, read_events, report, run

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngcheck  # noqa: E402

SKIP = 77
# What a plain Debian 12 has not: the bundle must bring it.
ABSENT = ("usr/lib/x86_64-linux-gnu/libQt6Core.so.6", "usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0",
          "usr/lib/x86_64-linux-gnu/libfontconfig.so.1", "usr/share/fonts",
          "usr/share/sounds/sf2")
# Messages of libraries that miss their files.
COMPLAINTS = ("Fontconfig", "Cannot load", "Could not", "QFontDatabase", "not found")


def program_text():
    """hello.prg, which draws Japanese text in the system's fixed-pitch font, without its
    pauses, and with music and a wave around it."""
    with open(os.path.join(EXAMPLES, "hello.prg"), "rb") as f:
        lines = [line for line in f.read().split(b"\r\n") if not line.startswith(b"timer(")]
    return b"\r\n".join([b"playmidi(music.mid)"] + lines[:-2] + [b"playwave(ding.wav,0)"] +
                         lines[-2:])


def in_root(root, folder, command, env):
    """[command] run inside [root] from [folder] (a path inside it), with only [env], in
    a mount namespace of its own whose /proc is the root's."""
    variables = ["HOME=/root", "PATH=/usr/bin:/bin"] + [f"{k}={v}" for k, v in env.items()]
    return subprocess.run(["unshare", "--mount", "--pid", "--fork",
                           f"--mount-proc={os.path.join(root, 'proc')}", "chroot", root,
                           "/bin/sh", "-c", 'cd "$0" && exec /usr/bin/env -i "$@"', folder]
                          + variables + command, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=300)


def loud(path):
    """Whether 16-bit samples hold more than silence."""
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    return len(samples) > 44100 and max(abs(s) for s in samples[::7]) > 1000


def main():
    wendro = os.path.abspath(sys.argv[1])
    root = sys.argv[2] if len(sys.argv) > 2 else "/var/tmp/wendro-debootstrap"
    if not os.path.exists(os.path.join(root, "etc", "debian_version")):
        print(f"skip: no Debian root at {root} (tests/packaging/make_bare_root.sh makes it)")
        return SKIP
    if os.geteuid() != 0 or not shutil.which("unshare") or not shutil.which("chroot"):
        print("skip: entering the Debian root needs root, unshare and chroot")
        return SKIP
    problems = [f"the root has {path}" for path in ABSENT
                if os.path.exists(os.path.join(root, path))]
    tmp = tempfile.mkdtemp(prefix="wendro-bare-", dir=os.path.join(root, "tmp"))
    inside = "/" + os.path.relpath(tmp, root)
    try:
        source = os.path.join(tmp, "source")
        os.makedirs(source)
        with open(os.path.join(source, "bare.prg"), "wb") as f:
            f.write(program_text())
        built = run([wendro, "build", "--bundle", "--out", os.path.join(tmp, "out"), "bare.prg"],
                    source)
        if built.returncode != 0:
            print(f"FAIL wendro build --bundle: {built.stdout}{built.stderr}")
            return 1
        folder = os.path.join(tmp, "out", "bare")
        for name in ("music.mid", "ding.wav"):
            shutil.copy(os.path.join(EXAMPLES, name), folder)
        shutil.copy(os.path.join(source, "bare.prg"), folder)
        # The runner takes its parts and their libraries from beside itself as a built
        # program does: placed in the bundle, it draws the stage to a file.
        shutil.copy2(wendro, folder)

        # Here, for comparison.
        here_log = os.path.join(tmp, "here.jsonl")
        here = run([os.path.join(folder, "bare.exe")], folder,
                   {"WENDRO_HEADLESS": "1", "WENDRO_EVENTS": here_log,
                    "WENDRO_WINDIR": os.path.join(tmp, "win")})
        expected = read_events(here_log)
        if here.returncode != 0 or any(e["event"] == "part" for e in expected):
            problems.append(f"the bundle on this machine: {here.returncode} {expected}")

        there = in_root(root, inside + "/out/bare", ["./bare.exe"],
                        {"WENDRO_HEADLESS": "1", "WENDRO_EVENTS": inside + "/there.jsonl",
                         "WENDRO_WINDIR": inside + "/win", "SDL_AUDIODRIVER": "disk",
                         "SDL_DISKAUDIOFILE": inside + "/audio.raw", "SDL_DISKAUDIODELAY": "0"})
        events = read_events(os.path.join(tmp, "there.jsonl"))
        complaints = [line for line in there.stderr.splitlines()
                      if any(word in line for word in COMPLAINTS)]
        if there.returncode != 0 or events != expected or complaints:
            problems.append(f"the bundle in the root: status {there.returncode}, events {events}, "
                            f"expected {expected}; {there.stderr}")
        audio = os.path.join(tmp, "audio.raw")
        if not os.path.exists(audio) or not loud(audio):
            problems.append("the bundle in the root rendered no sound")

        here_png = os.path.join(tmp, "here.png")
        run([wendro, "run", "--headless", "--stage-png", here_png, "bare.prg"], folder,
            {"WENDRO_WINDIR": os.path.join(tmp, "win")})
        drawn = in_root(root, inside + "/out/bare",
                        ["./wendro", "run", "--headless", "--stage-png", inside + "/there.png",
                         "bare.prg"], {"WENDRO_WINDIR": inside + "/win",
                                       "SDL_AUDIODRIVER": "dummy"})
        there_png = os.path.join(tmp, "there.png")
        if drawn.returncode != 0 or not os.path.exists(there_png):
            problems.append(f"the runner in the root drew no stage: {drawn.stderr}")
        else:
            here_picture, there_picture = pngcheck.read(here_png), pngcheck.read(there_png)
            same = all(here_picture.pixel(x, y) == there_picture.pixel(x, y)
                       for y in range(here_picture.height) for x in range(here_picture.width))
            if not same:
                problems.append("the stage in the root differs from the stage here: "
                                "the Japanese font is not the same")

        if shutil.which("Xvfb"):
            problems += on_display(root, inside, expected)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return report(problems, 4)


def on_display(root, inside, expected):
    """The bundle on an X server, through the bundled xcb plug-in; its boxes on the
    terminal."""
    import random
    display = random.randint(50, 99)
    server = subprocess.Popen(["Xvfb", f":{display}", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        import time
        time.sleep(1)
        shown = in_root(root, inside + "/out/bare", ["./bare.exe"],
                        {"DISPLAY": f":{display}", "WENDRO_DIALOGS": "terminal",
                         "WENDRO_EVENTS": inside + "/display.jsonl",
                         "WENDRO_WINDIR": inside + "/win", "SDL_AUDIODRIVER": "dummy"})
        events = read_events(os.path.join(root, inside.lstrip("/"), "display.jsonl"))
        if shown.returncode != 0 or events != expected:
            return [f"the bundle on a display in the root: status {shown.returncode}, "
                    f"events {events}: {shown.stderr}"]
        return []
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
