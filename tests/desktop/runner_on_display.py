#!/usr/bin/env python3
"""Runs wendro run on a virtual display (Xvfb) beside the desktop's buses.

  accessibility  in a session of its own with the accessibility bus running: a program's
                 stage is on that bus as a screen reader finds it when the desktop says that
                 assistive programs are wanted (IsEnabled), or QT_LINUX_ACCESSIBILITY_ALWAYS_ON
                 asks for it, and not otherwise
  nobus          without a session bus, a program's stage is shown and the run ends without
                 a session bus launched for the display (a stand-in dbus-launch first on PATH
                 says whether it was started); the program it starts has the environment as
                 the run was given it

Usage: runner_on_display.py WENDRO CASE
"""
import os
import subprocess
import sys

from editor_on_display import TIMEOUT, run_case, wait_for

# Run by the system's python, which has the accessibility bindings, inside the session bus:
# whether the runner is on the accessibility bus within two seconds of its stage being shown.
ACCESSIBILITY_CLIENT = r'''
import sys, time
import pyatspi

deadline = time.monotonic() + 2
found = False
while not found and time.monotonic() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    found = any(app is not None and app.name == "wendro" for app in apps)
    time.sleep(0.1)
print("on the bus" if found else "not on the bus")
'''

# The stage shown, then a wait for a click on it, during which events are handled.
WAITING = b"screen(1)\r\ninputwait(1)\r\n"


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def case_accessibility(display, wendro, tmp):
    write(os.path.join(tmp, "wait.prg"), WAITING)
    client = os.path.join(tmp, "client.py")
    with open(client, "w", encoding="utf-8") as f:
        f.write(ACCESSIBILITY_CLIENT)
    # The accessibility bus started and told whether assistive programs are wanted, then the
    # program, and the client once its stage is shown.
    script = (
        "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
        "org.a11y.Bus.GetAddress >/dev/null && "
        "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
        "org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled "
        "variant:boolean:$ENABLED >/dev/null || exit 3; "
        f"{wendro} run wait.prg >run.out 2>&1 & run=$!; "
        "for i in $(seq 100); do xdotool search --pid $run >/dev/null && break; sleep 0.1; done; "
        f"/usr/bin/python3 {client}; status=$?; kill $run; exit $status")
    cases = [("wanted", "true", {}, "on the bus"),
             ("not wanted", "false", {}, "not on the bus"),
             ("asked for", "false", {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, "on the bus")]
    problems = []
    for name, enabled, extra, expected in cases:
        env = dict(display.env, WENDRO_WINDIR=os.path.join(tmp, "win"), ENABLED=enabled)
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(variable, None)
        env.update(extra)
        result = subprocess.run(["dbus-run-session", "--", "sh", "-c", script], cwd=tmp, env=env,
                                capture_output=True, text=True, timeout=TIMEOUT * 2)
        said = result.stdout.strip().splitlines()[-1:] if result.stdout.strip() else []
        if result.returncode != 0 or said != [expected]:
            problems.append(f"{name}: {said} ({result.returncode}) {result.stderr[-300:]}")
    assert not problems, problems


def case_nobus(display, wendro, tmp):
    # The program it starts writes down the environment it was given.
    write(os.path.join(tmp, "window.prg"), b'screen(1)\r\nexecute(sh -c "env >env.txt")\r\n')
    stand_in = os.path.join(tmp, "bin")
    os.makedirs(stand_in)
    started = os.path.join(tmp, "dbus-launch started")
    launcher = os.path.join(stand_in, "dbus-launch")
    with open(launcher, "w") as f:
        f.write(f"#!/bin/sh\ntouch '{started}'\nexit 1\n")
    os.chmod(launcher, 0o755)
    env = dict(display.env, WENDRO_WINDIR=os.path.join(tmp, "win"),
               PATH=stand_in + os.pathsep + os.environ.get("PATH", ""))
    for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        env.pop(name, None)
    result = subprocess.run([wendro, "run", "window.prg"], cwd=tmp, env=env,
                            capture_output=True, text=True, timeout=TIMEOUT)
    assert result.returncode == 0, result
    assert not os.path.exists(started), "a session bus was launched for the display"
    # The programs it starts are given the environment as it was.
    given = os.path.join(tmp, "env.txt")
    wait_for(lambda: os.path.exists(given) and os.path.getsize(given) > 0, "the started program")
    with open(given) as f:
        names = [line.split("=", 1)[0] for line in f]
    assert "DISPLAY" in names and "DBUS_SESSION_BUS_ADDRESS" not in names, names


CASES = {"accessibility": case_accessibility, "nobus": case_nobus}


def main():
    return run_case(CASES, __doc__, "wendro-display-", lambda wendro, tmp: wendro)


if __name__ == "__main__":
    sys.exit(main())
