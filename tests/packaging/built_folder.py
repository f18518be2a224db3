#!/usr/bin/env python3
"""A built program's folder moved out of the build tree runs with the parts it
carries; a part that cannot be loaded is said once, on standard error and in the
event log, and the program ends (windows, status 1) or goes on silently (sound).
Files planted in the working folder under the names of the libraries the parts need
are never loaded. The runner finds its parts beside itself in the same way.

Usage: built_folder.py WENDRO
"""
import os
import shutil
import sys
import tempfile

from support import EXAMPLES, PARTS, loaded_bytes, read_events, report, run, write_program

PROGRAM = """playmidi(music.mid)
playwave(ding.wav,1)
msg(音のあと,部品)
drwline(0,0,10,10,15)
msg(絵のあと,部品)
"""


def remove(path):
    os.remove(path)


def unknown_library(name, stand_in):
    """A part that names a library this machine does not have, as on a machine
    without that package."""
    def change(path):
        with open(path, "rb") as f:
            data = f.read()
        assert len(name) == len(stand_in) and name in data, (path, name)
        with open(path, "wb") as f:
            f.write(data.replace(name, stand_in))
    return change


# The case, the part file and what is done to it, which part the notice names, the
# run's status and a piece of the problem it gives.
CASES = [
    ("no windowed part", "libwendro_gui.so", remove, "windows", 1,
     "libwendro_gui.so is not beside the program"),
    ("no Qt", "libwendro_gui.so", unknown_library(b"libQt6Widgets.so.6", b"libQt6Widgetz.so.6"),
     "windows", 1, "libQt6Widgetz.so.6"),
    ("no sound part", "libwendro_sound.so", remove, "sound", 0,
     "libwendro_sound.so is not beside the program"),
    ("no SDL2_mixer", "libwendro_sound.so",
     unknown_library(b"libSDL2_mixer-2.0.so.0", b"libSDL2_mixeq-2.0.so.0"), "sound", 0,
     "libSDL2_mixeq-2.0.so.0"),
]

# Libraries that the windowed and the sound part need in turn.
PLANTED_LIBRARIES = ["libQt6Widgets.so.6", "libQt6Gui.so.6", "libSDL2_mixer-2.0.so.0"]

NOTICES = {"windows": "cannot load the windowed part", "sound": "cannot load the sound part"}


def run_built(folder, work, log):
    if os.path.exists(log):
        os.remove(log)
    done = run([os.path.join(folder, "parts.exe")], work,
               {"WENDRO_HEADLESS": "1", "WENDRO_EVENTS": log,
                "WENDRO_WINDIR": os.path.join(work, "win")})
    return done, read_events(log)


def check_notice(done, events, part, problem):
    notices = [e for e in events if e.get("event") == "part"]
    assert len(notices) == 1 and notices[0]["part"] == part, events
    assert problem in notices[0]["problem"], notices
    said = [line for line in done.stderr.splitlines() if NOTICES[part] in line]
    assert len(said) == 1 and notices[0]["problem"] in said[0], done.stderr
    return notices[0]


def main():
    wendro = os.path.abspath(sys.argv[1])
    build_tree = os.path.dirname(os.path.dirname(wendro))
    problems = []
    with tempfile.TemporaryDirectory(prefix="wendro-moved-") as tmp:
        source = os.path.join(tmp, "source")
        os.makedirs(source)
        write_program(os.path.join(source, "parts.prg"), PROGRAM)
        built = run([wendro, "build", "--out", os.path.join(tmp, "out"), "parts.prg"], source)
        assert built.returncode == 0, built
        # The folder as a user would take it to another machine: copied elsewhere, with the
        # files the program opens beside it.
        original = os.path.join(tmp, "out", "parts")
        for name in ("music.mid", "ding.wav"):
            shutil.copy(os.path.join(EXAMPLES, name), original)
        work = os.path.join(tmp, "work")
        os.makedirs(os.path.join(work, "win"))
        log = os.path.join(tmp, "events.jsonl")

        moved = os.path.join(tmp, "elsewhere", "parts")
        shutil.copytree(original, moved)
        # No folder of the build is compiled in. (The sanitizers keep source paths for their
        # reports, which no program opens.)
        sanitized = os.environ.get("WENDRO_SANITIZED") == "1"
        for name in () if sanitized else ("parts.exe",) + PARTS:
            loaded = loaded_bytes(os.path.join(moved, name))
            for tree in {build_tree, os.path.dirname(build_tree)}:
                if tree.encode() in loaded:
                    problems.append(f"{name} holds the path {tree}")
        done, whole = run_built(moved, work, log)
        if done.returncode != 0 or not any(e.get("text") == "絵のあと" for e in whole):
            problems.append(f"the moved folder did not run: {done} {whole}")
        if any(e.get("event") == "part" for e in whole):
            problems.append(f"the moved folder did not load its parts: {whole}")
        # The parts look for libraries beside themselves and where the system keeps them,
        # never in the folder the program is started in: files planted there under the names
        # of the libraries they need change nothing (a built program enters its own folder,
        # the runner stays in the one it was started in).
        planted = os.path.join(tmp, "planted")
        os.makedirs(os.path.join(planted, "win"))
        for name in ("parts.prg", "music.mid", "ding.wav"):
            shutil.copy(os.path.join(source if name == "parts.prg" else original, name), planted)
        for name in PLANTED_LIBRARIES:
            with open(os.path.join(planted, name), "wb") as f:
                f.write(b"not a library")
        os.remove(log)
        done = run([wendro, "run", "--headless", "--events", log, "parts.prg"], planted,
                   {"WENDRO_WINDIR": os.path.join(planted, "win")})
        events = read_events(log)
        if done.returncode != 0 or events != whole:
            problems.append(f"libraries planted in the working folder were read: {done} {events}")

        for number, (name, part_file, change, part, status, problem) in enumerate(CASES):
            case = os.path.join(tmp, f"case{number}", "parts")
            shutil.copytree(original, case)
            change(os.path.join(case, part_file))
            done, events = run_built(case, work, log)
            try:
                assert done.returncode == status, (done.returncode, done.stderr)
                notice = check_notice(done, events, part, problem)
                rest = [e for e in events if e is not notice]
                if part == "sound":
                    # Told at the first sound request; the run goes on as without a sound card.
                    assert events.index(notice) == 1 and rest == whole, events
                else:
                    # Told at the first window request, where the run ends.
                    shown = next(i for i, e in enumerate(whole) if e.get("text") == "音のあと")
                    assert rest == whole[:shown + 1] and events[-1] is notice, events
            except AssertionError as error:
                problems.append(f"{name}: {error}")

        # The runner on its own, without the parts beside it: the sound is told of and left
        # out, the first window ends the run.
        runner = os.path.join(tmp, "runner")
        os.makedirs(runner)
        shutil.copy2(wendro, runner)
        for name in ("music.mid", "ding.wav"):
            shutil.copy(os.path.join(original, name), work)
        shutil.copy(os.path.join(source, "parts.prg"), work)
        os.remove(log)
        done = run([os.path.join(runner, "wendro"), "run", "--headless", "--events", log,
                    "parts.prg"], work, {"WENDRO_WINDIR": os.path.join(work, "win")})
        events = read_events(log)
        told = [e["part"] for e in events if e.get("event") == "part"]
        if done.returncode != 1 or told != ["sound", "windows"]:
            problems.append(f"the runner without its parts: status {done.returncode}, "
                            f"parts told {told}: {done.stderr}")
    return report(problems, 4 + len(CASES))


if __name__ == "__main__":
    sys.exit(main())
