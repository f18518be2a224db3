#!/usr/bin/env python3
"""Runs the program tests of one folder through one of the system's programs.

Each case is NAME.prg with its case file NAME.case beside it, which says what
the run is given and what it must give back. The folder's file `via`, when
present, names the program its cases run through:
  runner       `wendro run --headless --events LOG [ARGS] NAME.prg` (the default)
  built        `wendro build --out OUT NAME.prg` (OUT is in the case's temporary
               folder), which must succeed, then the built OUT/NAME/NAME.exe
               [ARGS] with WENDRO_HEADLESS=1 and WENDRO_EVENTS=LOG; the build's
               own messages are not logged
  editor       `wendroed [ARGS] NAME.prg` with WENDRO_HEADLESS=1 and
               WENDRO_EVENTS=LOG, its settings and recovery copies under the
               case's temporary folder (XDG_CONFIG_HOME, XDG_STATE_HOME)
The editor and the built programs' runtime are found beside the runner.

The case file is made of sections, each a line `[NAME]` followed by its lines
up to the next section; blank lines are ignored, every section may appear once
and only [events] is required:
  [args]       extra arguments, one a line; {work} and {tmp} are replaced by
               the case's working folder and its temporary folder
  [env]        environment variables of the run, KEY=VALUE a line; {work},
               {tmp} and {PATH} (the PATH the tests run with) are replaced
  [stdin]      standard input (answers to dialogs), one line of input a line
               written `> TEXT` (`>` alone for an empty line of input), each
               ending in a line break; in TEXT `\\\\` is a backslash, `\\xNN`
               the byte NN, and a backslash at the end leaves out the line
               break; empty input otherwise
  [status]     the expected exit status (0 otherwise)
  [limit]      the run's bound on its address space, in megabytes, as a user's
               `ulimit -v` sets it (not applied when WENDRO_SANITIZED=1: the
               sanitizers reserve more address space than any bound)
  [unsanitized]  (empty) the case is skipped when WENDRO_SANITIZED=1: its
               result is that of a bound the sanitizers do not hold
  [copies]     (built) lines "FROM TO": files of the built folder copied, with
               their permissions, inside it before the run
  [start]      (built) the file of the built folder that is started instead of
               NAME.exe
  [unbuilt]    (built, empty) the case is the build alone, logged with
               WENDRO_EVENTS: its status and log are the build's, and nothing
               is started
  [events]     the expected event log, one JSON object a line, compared object
               by object; {work} and {tmp} stand for the case's working folder
               and its temporary folder
Other files beside a case, where it needs them:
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
Any other file in the folder but `via` fails the run of the folder, so that
nothing a case says goes unread.
The working folder is the current directory of the run, and WENDRO_WINDIR is
a fresh folder unless [env] names another, so that cases never see each
other's files; sound goes to SDL's dummy device.

Usage: run_programs.py WENDRO FOLDER [NAME ...]
With WENDRO_REGENERATE=1 the [events] section of each case file is written
from its run (the file is made when there is none): only for writing new cases,
whose logs must then be read line by line.
"""
import json
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

VIAS = ("runner", "built", "editor")
REGENERATING = os.environ.get("WENDRO_REGENERATE") == "1"
# The line that opens a section.
HEADER = re.compile(r"\[([a-z]+)\]\s*")
# Sections that only a built program's run reads.
BUILT_ONLY = ("copies", "start", "unbuilt")
# What may stand in a folder of cases beside its `via`: NAME and these endings.
CASE_FILES = (".prg", ".case", ".files", ".before", ".check")


class CaseError(Exception):
    """A case file that cannot be read, with its file and line."""


def one_line(lines):
    if len(lines) != 1:
        raise ValueError("one line expected")
    return lines[0][1]


def no_lines(lines):
    if lines:
        raise ValueError("no lines expected")
    return True


def integer(lines):
    return int(one_line(lines).strip())


def environment(lines):
    variables = {}
    for number, line in lines:
        if "=" not in line:
            raise CaseError(f"{number}: KEY=VALUE expected")
        key, value = line.split("=", 1)
        variables[key] = value
    return variables


def copies(lines):
    pairs = []
    for number, line in lines:
        pair = line.split()
        if len(pair) != 2:
            raise CaseError(f"{number}: FROM TO expected")
        pairs.append(tuple(pair))
    return pairs


# \\, \xNN, a backslash at the end, or (no group) any other backslash.
_ESCAPE = re.compile(r"\\(\\|x[0-9A-Fa-f]{2}|\Z)?")


def input_line(number, line):
    """The bytes of one `> TEXT` line of [stdin]: TEXT with its escapes, then a line break
    unless TEXT ends in a backslash."""
    if line != ">" and not line.startswith("> "):
        raise CaseError(f"{number}: a line of input is '> TEXT' or '>'")
    text = line[2:]
    data = bytearray()
    end = b"\n"
    position = 0
    for escape in _ESCAPE.finditer(text):
        data += text[position:escape.start()].encode("utf-8")
        position = escape.end()
        code = escape.group(1)
        if code is None:
            raise CaseError(f"{number}: unknown escape at column {escape.start() + 3}")
        if code == "\\":
            data += b"\\"
        elif code:
            data.append(int(code[1:], 16))
        else:
            end = b""
    data += text[position:].encode("utf-8") + end
    return bytes(data)


def standard_input(lines):
    return b"".join(input_line(number, line) for number, line in lines)


# name: what its lines become
SECTIONS = {
    "args": lambda lines: [line for _, line in lines],
    "env": environment,
    "stdin": standard_input,
    "status": integer,
    "limit": integer,
    "unsanitized": no_lines,
    "copies": copies,
    "start": one_line,
    "unbuilt": no_lines,
    "events": lambda lines: lines,
}


def case_sections(path):
    """The sections of a case file: name to (line of its header, [(line number, line)])."""
    sections = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            header = HEADER.fullmatch(line)
            if header:
                current = header.group(1)
                if current not in SECTIONS:
                    raise CaseError(f"{path}:{number}: unknown section [{current}]")
                if current in sections:
                    raise CaseError(f"{path}:{number}: a second [{current}]")
                sections[current] = (number, [])
            elif line.strip():
                if current is None:
                    raise CaseError(f"{path}:{number}: a line before the first section")
                sections[current][1].append((number, line))
    return sections


def read_case(path, via, regenerating=False):
    """What a case file says, by section; [events] stays lines, to be read once the case's
    folders are known. A case being regenerated may still lack its [events]."""
    if not os.path.exists(path):
        raise CaseError(f"{path}: no case file")
    case = {}
    for name, (header, lines) in case_sections(path).items():
        if name in BUILT_ONLY and via != "built":
            raise CaseError(f"{path}:{header}: [{name}] is only for built programs")
        try:
            case[name] = SECTIONS[name](lines)
        except CaseError as error:
            raise CaseError(f"{path}:{error}")
        except ValueError as error:
            raise CaseError(f"{path}:{header}: [{name}]: {error}")
    if "events" not in case and not regenerating:
        raise CaseError(f"{path}: no [events]")
    return case


def read_events(lines, path, folders=None):
    """The events of numbered log lines; in an expected log, {work} and {tmp} become
    [folders]."""
    events = []
    for number, line in lines:
        for name, value in (folders or {}).items():
            line = line.replace("{" + name + "}", json.dumps(value)[1:-1])
        try:
            events.append(json.loads(line))
        except json.JSONDecodeError as error:
            raise AssertionError(f"{path}:{number}: not JSON: {error}")
    return events


def read_log(path):
    with open(path, encoding="utf-8") as f:
        return read_events([(number, line) for number, line in enumerate(f, 1) if line.strip()],
                           path)


def write_events(path, events, folders):
    """Writes [events] as the [events] section of the case file at [path], keeping the rest
    of the file as it stands."""
    lines = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    headers = [i for i, line in enumerate(lines) if HEADER.fullmatch(line)]
    start = next((i for i in headers if lines[i].strip() == "[events]"), None)
    if start is None:
        while lines and not lines[-1].strip():
            lines.pop()
        before = lines + [""] if lines else []
        after = []
    else:
        end = next((i for i in headers if i > start), None)
        before = lines[:start]
        after = [] if end is None else [""] + lines[end:]
    logged = []
    for event in events:
        line = json.dumps(event, ensure_ascii=False)
        for name, value in folders.items():
            line = line.replace(json.dumps(value)[1:-1], "{" + name + "}")
        logged.append(line)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(before + ["[events]"] + logged + after) + "\n")


def read_via(folder):
    path = os.path.join(folder, "via")
    if not os.path.exists(path):
        return "runner"
    with open(path, encoding="utf-8") as f:
        via = f.read().strip()
    if via not in VIAS:
        raise SystemExit(f"{path}: unknown program {via!r}")
    return via


def command_for(via, wendro, program, case, args, events_path, tmp, env):
    """The command line of a case's run; for built programs, builds it first."""
    if via == "runner":
        return [wendro, "run", "--headless", "--events", events_path] + args + [program]
    env["WENDRO_HEADLESS"] = "1"
    env["WENDRO_EVENTS"] = events_path
    if via == "editor":
        return [os.path.join(os.path.dirname(wendro), "wendroed")] + args + [program]
    out = os.path.join(tmp, "out")
    build = [wendro, "build", "--out", out, program]
    if "unbuilt" in case:
        return build
    build_env = {key: value for key, value in env.items() if key != "WENDRO_EVENTS"}
    built = subprocess.run(build, capture_output=True, env=build_env, timeout=120)
    if built.returncode != 0:
        raise AssertionError(f"build failed with status {built.returncode}: "
                             + built.stdout.decode("utf-8", "replace").strip()[-2000:]
                             + built.stderr.decode("utf-8", "replace").strip()[-2000:])
    name = os.path.basename(program)[:-4]
    folder = os.path.join(out, name)
    for source, target in case.get("copies", []):
        shutil.copy2(os.path.join(folder, source), os.path.join(folder, target))
    return [os.path.join(folder, case.get("start", name + ".exe"))] + args


def address_space_bound(case):
    """What bounds the address space of a case's run, from its [limit]; None for no bound."""
    if "limit" not in case or os.environ.get("WENDRO_SANITIZED") == "1":
        return None
    limit = case["limit"] * 1024 * 1024

    def bound():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return bound


def run_case(via, wendro, folder, name, case):
    base = os.path.join(folder, name)
    tmp = tempfile.mkdtemp(prefix=f"wendro-{name}-")
    try:
        work = os.path.join(tmp, "work")
        windir = os.path.join(tmp, "win")
        folders = {"work": work, "tmp": tmp}
        if os.path.isdir(base + ".files"):
            shutil.copytree(base + ".files", work, symlinks=True)
        else:
            os.makedirs(work)
        os.makedirs(windir)
        if os.path.exists(base + ".before"):
            with open(base + ".before", encoding="utf-8") as f:
                exec(compile(f.read(), base + ".before", "exec"), {"work": work, "tmp": tmp})
        args = [arg.replace("{work}", work).replace("{tmp}", tmp) for arg in case.get("args", [])]
        events_path = os.path.join(tmp, "events.jsonl")
        env = dict(os.environ)
        # Sound plays on no device, so that tests stay silent on a desktop.
        env["SDL_AUDIODRIVER"] = "dummy"
        # Window requests are logged only where a case asks for them.
        env.pop("WENDRO_EVENTS_WINDOWS", None)
        if via == "editor":
            # The editor's settings and recovery copies stay in the case's folder.
            env["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")
            env["XDG_STATE_HOME"] = os.path.join(tmp, "state")
        case_env = {key: value.replace("{work}", work).replace("{tmp}", tmp)
                              .replace("{PATH}", os.environ.get("PATH", ""))
                    for key, value in case.get("env", {}).items()}
        env.update(case_env)
        if "WENDRO_WINDIR" in case_env:
            windir = case_env["WENDRO_WINDIR"]
        env["WENDRO_WINDIR"] = windir
        env["QT_QPA_PLATFORM"] = "offscreen"
        env.pop("WENDRO_EVENTS", None)
        command = command_for(via, wendro, os.path.abspath(base + ".prg"), case, args,
                              events_path, tmp, env)
        result = subprocess.run(command, cwd=work, input=case.get("stdin", b""),
                                capture_output=True, env=env, timeout=120,
                                preexec_fn=address_space_bound(case))
        events = read_log(events_path) if os.path.exists(events_path) else []
        expected_status = case.get("status", 0)
        problems = []
        if result.returncode != expected_status:
            problems.append(f"exit status {result.returncode}, expected {expected_status}")
        if REGENERATING:
            write_events(base + ".case", events, folders)
            case = read_case(base + ".case", via)
        expected = read_events(case["events"], base + ".case", folders)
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


def strays(folder):
    """The files of a folder of cases that belong to no case, such as the side files that
    cases had before their case files: what they said would go unheard."""
    programs = {f[:-4] for f in os.listdir(folder) if f.endswith(".prg")}
    return sorted(f for f in os.listdir(folder)
                  if f != "via" and (os.path.splitext(f)[1] not in CASE_FILES
                                     or os.path.splitext(f)[0] not in programs))


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    wendro, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    via = read_via(folder)
    names = sys.argv[3:] or sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".prg"))
    passed = failed = 0
    for stray in strays(folder):
        failed += 1
        print(f"FAIL {os.path.basename(folder)}/{stray}: belongs to no case (a case is NAME.prg "
              "with NAME.case, and NAME.files/, NAME.before or NAME.check where it needs them)")
    for name in names:
        path = os.path.join(folder, name + ".case")
        try:
            if REGENERATING and not os.path.exists(path):
                write_events(path, [], {})
            case = read_case(path, via, REGENERATING)
            if os.environ.get("WENDRO_SANITIZED") == "1" and "unsanitized" in case:
                print(f"skip {os.path.basename(folder)}/{name} (its bound does not hold under "
                      "the sanitizers)")
                continue
            problems = run_case(via, wendro, folder, name, case)
        except (CaseError, AssertionError, OSError, subprocess.TimeoutExpired) as error:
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
