#!/usr/bin/env python3
"""Runs the example of every entry of the language reference to its end.

    reference_examples.py WENDRO ENTRIES_FOLDER EXAMPLES_FOLDER [ID ...]

Each example is written as a program file (CP932, CR LF lines, as the editor saves
it) into a copy of EXAMPLES_FOLDER, the files that ship beside the editor, and run
there with `wendro run --headless --events`; an entry whose example runs only as a
built program (run: built) is built with `wendro build` and its NAME.exe started
under WENDRO_HEADLESS=1, which only records shut-down and restart requests. The
entry's input block is its standard input. An example passes when it ends by
itself with status 0 and the engine showed no box of its own: the engine's boxes
(failures, refusals, a stray /back, a missing if/, an invalid line) carry the
application's titles, which no example gives its own boxes. Folder windows open a
stub, never a file manager.
"""

import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reference"))

from entries import read_entries  # noqa: E402

# The titles of the boxes that the editor's engine and the runtime show themselves.
ENGINE_TITLES = {"Kelpa Wendro", "Kelp Wendro", "Windows 32bit application"}


def write_program(path, text):
    with open(path, "wb") as f:
        f.write(("\r\n".join(text.split("\n")) + "\r\n").encode("cp932"))


def run_example(wendro, examples, entry):
    """The problems of [entry]'s example; none when it passed."""
    tmp = tempfile.mkdtemp(prefix=f"wendro-reference-{entry.id}-")
    try:
        work = os.path.join(tmp, "work")
        shutil.copytree(examples, work)
        windir = os.path.join(tmp, "win")
        stubs = os.path.join(tmp, "stubs")
        os.makedirs(windir)
        os.makedirs(stubs)
        opener = os.path.join(stubs, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(opener, 0o755)
        program = os.path.join(tmp, entry.id + ".prg")
        write_program(program, entry.example)
        events_path = os.path.join(tmp, "events.jsonl")
        env = dict(os.environ, WENDRO_WINDIR=windir, QT_QPA_PLATFORM="offscreen",
                   SDL_AUDIODRIVER="dummy", PATH=stubs + os.pathsep + os.environ.get("PATH", ""))
        env.pop("WENDRO_EVENTS", None)
        if entry.run == "built":
            out = os.path.join(tmp, "out")
            built = subprocess.run([wendro, "build", "--out", out, program], cwd=work, env=env,
                                   capture_output=True, timeout=120)
            if built.returncode != 0:
                return [f"build failed with status {built.returncode}"]
            command = [os.path.join(out, entry.id, entry.id + ".exe")]
            env.update(WENDRO_HEADLESS="1", WENDRO_EVENTS=events_path)
        else:
            command = [wendro, "run", "--headless", "--events", events_path, program]
        stdin = (entry.input + "\n").encode("utf-8") if entry.input else b""
        try:
            result = subprocess.run(command, cwd=work, env=env, input=stdin,
                                    capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return ["did not end within 60 seconds"]
        problems = []
        if result.returncode != 0:
            problems.append(f"exit status {result.returncode}")
        events = []
        if os.path.exists(events_path):
            with open(events_path, encoding="utf-8") as f:
                events = [json.loads(line) for line in f if line.strip()]
        for event in events:
            if event.get("event") == "msgbox" and event.get("title") in ENGINE_TITLES:
                problems.append("the engine showed: " + event["text"].replace("\r", " / "))
        if entry.run == "built" and not any(e.get("event") in ("power", "start") for e in events):
            problems.append("the built program made no power or start request")
        if problems and result.stderr:
            problems.append("stderr: " + result.stderr.decode("utf-8", "replace").strip()[-1000:])
        return problems
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    wendro, folder, examples = (os.path.abspath(arg) for arg in sys.argv[1:4])
    wanted = set(sys.argv[4:])
    entries = [entry for entry in read_entries(folder)
               if entry.example and (not wanted or entry.id in wanted)]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = pool.map(lambda entry: (entry, run_example(wendro, examples, entry)), entries)
        for entry, problems in results:
            if problems:
                failed += 1
                print(f"FAIL {entry.id}")
                for problem in problems:
                    print("    " + problem)
            else:
                print(f"ok   {entry.id}")
    print(f"{len(entries) - failed} passed, {failed} failed")
    return 1 if failed or not entries else 0


if __name__ == "__main__":
    sys.exit(main())
