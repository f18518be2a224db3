#!/usr/bin/env python3
"""`make install` into a DESTDIR: the layout (programs, runtime file and parts in
lib/wendro/ with links in bin/, the examples in share/wendro/, the desktop files
and manual pages), the installed runner started through its link on an example
of share/wendro/, a build made by it, and the installed editor, which keeps its
user's files in ~/Wendro/.

Usage: install_tree.py BUILD_DIR
"""
import filecmp
import os
import stat
import struct
import subprocess
import sys
import tempfile

from support import (EXAMPLES, ICON_SIZES, PARTS, PROGRAMS, installed_files, read_events, report,
                     run, write_program)

PREFIX = "/usr/local"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def check_layout(prefix):
    problems = []
    found = set()
    for folder, _, names in os.walk(prefix):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), prefix))
    if found != installed_files():
        problems.append(f"installed {sorted(found - installed_files())} more and "
                        f"{sorted(installed_files() - found)} missing")
    for name in ("wendro", "wendroed"):
        link = os.path.join(prefix, "bin", name)
        if not os.path.islink(link) or os.readlink(link) != f"../lib/wendro/{name}":
            problems.append(f"bin/{name} is not a link to ../lib/wendro/{name}")
    for name in PROGRAMS:
        if not os.access(os.path.join(prefix, "lib/wendro", name), os.X_OK):
            problems.append(f"lib/wendro/{name} cannot be run")
    for name in PARTS:
        mode = stat.S_IMODE(os.stat(os.path.join(prefix, "lib/wendro", name)).st_mode)
        if mode != 0o644:
            problems.append(f"lib/wendro/{name} has mode {mode:o}")
    for size in ICON_SIZES:
        icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/wendroed.png")
        if os.path.exists(icon) and png_size(icon) != (size, size):
            problems.append(f"the {size} pixel icon is {png_size(icon)}")
    examples = os.path.join(prefix, "share/wendro/examples")
    if filecmp.dircmp(EXAMPLES, examples).diff_files:
        problems.append("the installed examples differ from examples/")
    return problems


def shown(log):
    """The texts of the message boxes of a run."""
    return [e["text"] for e in read_events(log) if e["event"] == "msgbox"]


def check_runner(prefix, tmp):
    """The runner through its link, on an installed example and on a program that shows
    its own folder; and a build made from the installation."""
    problems = []
    wendro = os.path.join(prefix, "bin", "wendro")
    examples = os.path.join(prefix, "share/wendro/examples")
    env = {"WENDRO_WINDIR": os.path.join(tmp, "win")}
    log = os.path.join(tmp, "runner.jsonl")
    stage = os.path.join(tmp, "stage.png")
    done = run([wendro, "run", "--headless", "--events", log, "--stage-png", stage,
                "drawing.prg"], examples, env)
    if done.returncode != 0 or shown(log) != ["OK ends the run."] \
            or png_size(stage) != (1024, 768):
        problems.append(f"drawing.prg through bin/wendro: {done.returncode} {shown(log)} "
                        f"{done.stderr}")
    write_program(os.path.join(tmp, "own.prg"), "msg(%a,own)\n")
    os.remove(log)
    done = run([wendro, "run", "--headless", "--events", log, "own.prg"], tmp, env)
    folder = shown(log)
    if folder != [os.path.join(prefix, "lib/wendro")]:
        problems.append(f"%a of the installed runner is {folder}: {done.stderr}")
    done = run([wendro, "build", "--out", os.path.join(tmp, "out"), "own.prg"], tmp, env)
    for name in PARTS:
        made = os.path.join(tmp, "out", "own", name)
        if done.returncode != 0 or not filecmp.cmp(made, os.path.join(prefix, "lib/wendro", name),
                                                   shallow=False):
            problems.append(f"a build by the installed runner lacks its {name}: {done}")
    return problems


def check_editor(prefix, tmp):
    """The installed editor makes ~/Wendro with the examples and builds there."""
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    log = os.path.join(tmp, "editor.jsonl")
    program = os.path.join(prefix, "share/wendro/examples/hello.prg")
    env = {"HOME": home, "WENDRO_HEADLESS": "1", "WENDRO_EVENTS": log,
           "WENDRO_WINDIR": os.path.join(tmp, "win"),
           "XDG_CONFIG_HOME": os.path.join(tmp, "config")}
    done = subprocess.run([os.path.join(prefix, "bin", "wendroed"), program], cwd=tmp,
                          env=dict(env, PATH="/usr/bin:/bin"), input=b"MakeEXE\n",
                          capture_output=True, timeout=120)
    work = os.path.join(home, "Wendro")
    problems = []
    if sorted(os.listdir(work)) != sorted(os.listdir(EXAMPLES) + ["hello"]):
        problems.append(f"~/Wendro holds {sorted(os.listdir(work))}")
    texts = shown(log)
    built = os.path.join(work, "hello")
    if done.returncode != 0 or not texts or built not in texts[0] or \
            sorted(os.listdir(built)) != sorted(["hello.exe", "hello.rdf"] + list(PARTS)):
        problems.append(f"MakeEXE of the installed editor: {done.returncode} {texts} "
                        f"{done.stderr.decode(errors='replace')}")
    return problems


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="wendro-install-") as tmp:
        stage = os.path.join(tmp, "stage")
        done = subprocess.run(["cmake", "--install", build, "--prefix", PREFIX],
                              env=dict(os.environ, DESTDIR=stage), capture_output=True,
                              text=True)
        if done.returncode != 0:
            print(f"FAIL cmake --install: {done.stdout}{done.stderr}")
            return 1
        if os.listdir(stage) != ["usr"]:
            print(f"FAIL the install wrote {os.listdir(stage)} outside the prefix")
            return 1
        prefix = stage + PREFIX
        problems = check_layout(prefix) + check_runner(prefix, tmp) + check_editor(prefix, tmp)
    return report(problems, 3)


if __name__ == "__main__":
    sys.exit(main())
