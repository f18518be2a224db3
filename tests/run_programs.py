#!/usr/bin/env python3
"""Runs the program tests of one folder through one of the system's programs.

Each case is NAME.prg with its expected event log NAME.events (one JSON object
a line, compared object by object; {work} and {tmp} in it stand for the case's
working folder and its temporary folder). The folder's file `via`, when present,
names the program its cases run through:
  runner       `wendro run --headless --events LOG [ARGS] NAME.prg` (the default)
  built        `wendro build --out OUT NAME.prg` (OUT is in the case's temporary
               folder), which must succeed, then the built OUT/NAME/NAME.exe
               [ARGS] with WENDRO_HEADLESS=1 and WENDRO_EVENTS=LOG; the build's
               own messages are not logged
  editor       `wendroed [ARGS] NAME.prg` with WENDRO_HEADLESS=1 and
               WENDRO_EVENTS=LOG
The editor and the built programs' runtime are found beside the runner.
Optional files beside a case:
  NAME.args    extra arguments, one a line; {work} and {tmp} are
               replaced by the case's working folder and its temporary folder
  NAME.in      standard input (answers to dialogs); empty input otherwise
  NAME.env     environment variables of the run, KEY=VALUE a line; {work},
               {tmp} and {PATH} (the PATH the tests run with) are replaced
  NAME.files/  copied into the working folder before the run
  NAME.before  Python run before the run with `work` and `tmp`, for files
               too large to keep beside the case
  NAME.check   Python run after the run with `work`, `windir`, `tmp`,
               `events` (the parsed log), `stdout`, `stderr`, `status`,
               `wendro` (the runner under test), `command` (the run's
               command line) and `run_wendro(args, env={})`, which runs
               the runner again with [args] in the working folder and the
               case's environment updated by [env], and gives the
               completed process (text output);
               it fails the case by raising (assert)
  NAME.status  the expected exit status (0 otherwise)
  NAME.limit   the run's bound on its address space, in megabytes, as a
               user's `ulimit -v` sets it (not applied when WENDRO_SANITIZED=1:
               the sanitizers reserve more address space than any bound)
  NAME.unsanitized  the case is skipped when WENDRO_SANITIZED=1: its result is
               that of a bound the sanitizers do not hold
  NAME.copies  (built) lines "FROM TO": files of the built folder copied, with
               their permissions, inside it before the run
  NAME.start   (built) the file of the built folder that is started instead of
               NAME.exe
  NAME.unbuilt (built) the case is the build alone, logged with WENDRO_EVENTS:
               its status and log are the build's, and nothing is started
The working folder is the current directory of the run, and WENDRO_WINDIR is
a fresh folder unless NAME.env names another, so that cases never see each
other's files; sound goes to SDL's dummy device.

Usage: run_programs.py WENDRO FOLDER [NAME ...]
With WENDRO_REGENERATE=1 the expected logs are written from the runs: only
for writing new cases, whose logs must then be read line by line.
"""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile


def read_events(path, folders=None):
    """The events of a log; in an expected log, {work} and {tmp} become [folders]."""
    events = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.strip():
                for name, value in (folders or {}).items():
                    line = line.replace("{" + name + "}", json.dumps(value)[1:-1])
                try:
                    events.append(json.loads(line))
                except json.JSONDecodeError as error:
                    raise AssertionError(f"{path}:{number}: not JSON: {error}")
    return events


def read_via(folder):
    path = os.path.join(folder, "via")
    if not os.path.exists(path):
        return "runner"
    with open(path, encoding="utf-8") as f:
        via = f.read().strip()
    if via not in ("runner", "built", "editor"):
        raise SystemExit(f"{path}: unknown program {via!r}")
    return via


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def command_for(via, wendro, program, args, events_path, tmp, env):
    """The command line of a case's run; for built programs, builds it first."""
    if via == "runner":
        return [wendro, "run", "--headless", "--events", events_path] + args + [program]
    env["WENDRO_HEADLESS"] = "1"
    env["WENDRO_EVENTS"] = events_path
    if via == "editor":
        return [os.path.join(os.path.dirname(wendro), "wendroed")] + args + [program]
    out = os.path.join(tmp, "out")
    build = [wendro, "build", "--out", out, program]
    base = program[:-4]
    if os.path.exists(base + ".unbuilt"):
        return build
    build_env = {key: value for key, value in env.items() if key != "WENDRO_EVENTS"}
    built = subprocess.run(build, capture_output=True, env=build_env, timeout=120)
    if built.returncode != 0:
        raise AssertionError(f"build failed with status {built.returncode}: "
                             + built.stdout.decode("utf-8", "replace").strip()[-2000:]
                             + built.stderr.decode("utf-8", "replace").strip()[-2000:])
    name = os.path.basename(base)
    folder = os.path.join(out, name)
    for line in read_lines(base + ".copies"):
        source, target = line.split()
        shutil.copy2(os.path.join(folder, source), os.path.join(folder, target))
    start = read_lines(base + ".start")
    return [os.path.join(folder, start[0] if start else name + ".exe")] + args


def address_space_bound(base):
    """What bounds the address space of a case's run, from NAME.limit; None for no bound."""
    if not os.path.exists(base + ".limit") or os.environ.get("WENDRO_SANITIZED") == "1":
        return None
    with open(base + ".limit") as f:
        limit = int(f.read().strip()) * 1024 * 1024

    def bound():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return bound


def run_case(via, wendro, folder, name):
    base = os.path.join(folder, name)
    tmp = tempfile.mkdtemp(prefix=f"wendro-{name}-")
    try:
        work = os.path.join(tmp, "work")
        windir = os.path.join(tmp, "win")
        if os.path.isdir(base + ".files"):
            shutil.copytree(base + ".files", work, symlinks=True)
        else:
            os.makedirs(work)
        os.makedirs(windir)
        if os.path.exists(base + ".before"):
            with open(base + ".before", encoding="utf-8") as f:
                exec(compile(f.read(), base + ".before", "exec"), {"work": work, "tmp": tmp})
        args = []
        if os.path.exists(base + ".args"):
            with open(base + ".args", encoding="utf-8") as f:
                args = [line.rstrip("\n").replace("{work}", work).replace("{tmp}", tmp)
                        for line in f if line.strip()]
        stdin = b""
        if os.path.exists(base + ".in"):
            with open(base + ".in", "rb") as f:
                stdin = f.read()
        events_path = os.path.join(tmp, "events.jsonl")
        env = dict(os.environ)
        # Sound plays on no device, so that tests stay silent on a desktop.
        env["SDL_AUDIODRIVER"] = "dummy"
        env_file = {}
        if os.path.exists(base + ".env"):
            with open(base + ".env", encoding="utf-8") as f:
                for line in f:
                    if "=" in line:
                        key, value = line.rstrip("\n").split("=", 1)
                        env_file[key] = value.replace("{work}", work).replace("{tmp}", tmp) \
                                             .replace("{PATH}", os.environ.get("PATH", ""))
        env.update(env_file)
        if "WENDRO_WINDIR" in env_file:
            windir = env_file["WENDRO_WINDIR"]
        env["WENDRO_WINDIR"] = windir
        env["QT_QPA_PLATFORM"] = "offscreen"
        env.pop("WENDRO_EVENTS", None)
        command = command_for(via, wendro, os.path.abspath(base + ".prg"), args, events_path,
                              tmp, env)
        result = subprocess.run(command, cwd=work, input=stdin, capture_output=True,
                                env=env, timeout=120, preexec_fn=address_space_bound(base))
        events = read_events(events_path) if os.path.exists(events_path) else []
        expected_status = 0
        if os.path.exists(base + ".status"):
            with open(base + ".status") as f:
                expected_status = int(f.read().strip())
        problems = []
        if result.returncode != expected_status:
            problems.append(f"exit status {result.returncode}, expected {expected_status}")
        if os.environ.get("WENDRO_REGENERATE") == "1":
            with open(base + ".events", "w", encoding="utf-8") as f:
                for event in events:
                    line = json.dumps(event, ensure_ascii=False)
                    for name, value in (("work", work), ("tmp", tmp)):
                        line = line.replace(json.dumps(value)[1:-1], "{" + name + "}")
                    f.write(line + "\n")
        expected = read_events(base + ".events", {"work": work, "tmp": tmp})
        if events != expected:
            problems.append("event log differs:")
            for i in range(max(len(events), len(expected))):
                got = events[i] if i < len(events) else None
                want = expected[i] if i < len(expected) else None
                if got != want:
                    problems.append(f"  event {i + 1}: expected {json.dumps(want, ensure_ascii=False)}")
                    problems.append(f"  event {i + 1}: got      {json.dumps(got, ensure_ascii=False)}")
        if os.path.exists(base + ".check"):
            with open(base + ".check", encoding="utf-8") as f:
                code = f.read()
            def run_wendro(more_args, env_changes=None):
                return subprocess.run([wendro] + more_args, cwd=work,
                                      env=dict(env, **(env_changes or {})),
                                      capture_output=True, text=True, timeout=120)

            scope = {"work": work, "windir": windir, "tmp": tmp, "events": events,
                     "run_wendro": run_wendro,
                     "stdout": result.stdout.decode("utf-8", "replace"),
                     "stderr": result.stderr.decode("utf-8", "replace"),
                     "status": result.returncode, "folder": folder, "wendro": wendro,
                     "command": command}
            try:
                exec(compile(code, base + ".check", "exec"), scope)
            except Exception as error:  # the check's own failure, reported as the case's
                problems.append(f"check failed: {type(error).__name__}: {error}")
        if problems and result.stderr:
            problems.append("stderr: " + result.stderr.decode("utf-8", "replace").strip()[-2000:])
        return problems
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    wendro, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    via = read_via(folder)
    names = sys.argv[3:] or sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".prg"))
    passed = failed = 0
    for name in names:
        if (os.environ.get("WENDRO_SANITIZED") == "1"
                and os.path.exists(os.path.join(folder, name + ".unsanitized"))):
            print(f"skip {os.path.basename(folder)}/{name} (its bound does not hold under the "
                  "sanitizers)")
            continue
        try:
            problems = run_case(via, wendro, folder, name)
        except (AssertionError, OSError, subprocess.TimeoutExpired) as error:
            problems = [str(error)]
        if problems:
            failed += 1
            print(f"FAIL {os.path.basename(folder)}/{name}")
            for problem in problems:
                print("    " + problem)
        else:
            passed += 1
            print(f"ok   {os.path.basename(folder)}/{name}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
