#!/usr/bin/env python3
"""Runs the benchmarks and prints, for each, statements per second and (where valgrind is
present) instructions per statement; beside its peers, Lua 5.4 and yabasic, as the ratio of the
median wall times of alternating runs of whole processes: the counted loop of 21,000,000
statements (counted.prg, counted.lua, counted.yab), a program doing nothing, the first window
(window.prg, window.yab) and the drawing of 10,000 lines on a shown stage (draw.prg, draw.yab);
the memory peak of a program that does nothing, the start-up of a built one; the build of a
program of 30,000 lines; the editor opening those 30,000 lines and keys typed into them, and a
run from the editor to its first statement and to the stage's first paint.

Usage: bench.py BUILD_DIR
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROUNDS = 15  # alternating runs for each side-by-side comparison
PEER_TIMEOUT = 30  # seconds: a peer that hangs is left out of the figures
# Seconds between two runs of a comparison: the X server, and the machine, are done with what
# the run before left them (a window server still tearing down the last one's windows makes
# the next one wait, whichever side it is).
SETTLE = 0.1


def run_timed(command, env, cwd):
    """Runs [command]; gives its wall time in seconds, its memory peak in KB and its stderr."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    stderr = child.stderr.read().decode("utf-8", "replace")
    child.stderr.close()
    return seconds, usage.ru_maxrss, stderr


def peer_seconds(command, env, cwd):
    """The wall time of a peer's run, or None when it does not end within PEER_TIMEOUT. The
    process is waited for as ours is (a wait with a timeout polls at growing intervals, which
    would add up to tens of milliseconds to a short run), and killed when it overruns."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    overrun = threading.Timer(PEER_TIMEOUT, child.kill)
    overrun.start()
    os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    overrun.cancel()
    child.returncode = 0  # reaped above
    return None if seconds >= PEER_TIMEOUT else seconds


def statistics_line(stderr):
    """The runner's WENDRO_STATS figures: statements, seconds, preprocessing seconds."""
    found = re.search(r"statements (\d+) seconds ([\d.]+) statements/s \d+ preprocess ([\d.]+)",
                      stderr)
    if not found:
        return None
    return int(found.group(1)), float(found.group(2)), float(found.group(3))


def instructions(command, env, cwd):
    """The instructions the whole process executes, counted by callgrind."""
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}"]
                              + command, cwd=cwd, env=env, capture_output=True, text=True)
        found = re.search(r"Collected : (\d+)", done.stderr)
        return int(found.group(1)) if found else None


def compare(name, ours, peers, env, cwd, aim=""):
    """Median wall times of alternating runs of [ours] and of each installed peer (name,
    command), and the ratio of ours to each."""
    peers = [(peer, command) for peer, command in peers if shutil.which(command[0])]
    mine = []
    theirs = {peer: [] for peer, _ in peers}
    for _ in range(ROUNDS):
        time.sleep(SETTLE)
        mine.append(run_timed(ours, env, cwd)[0])
        for peer, command in peers:
            time.sleep(SETTLE)
            seconds = peer_seconds(command, env, cwd)
            if seconds is not None:
                theirs[peer].append(seconds)
    a = statistics.median(mine)
    line = f"{name:36} wendro {a * 1000:7.1f} ms"
    for peer, _ in peers:
        if theirs[peer]:
            b = statistics.median(theirs[peer])
            line += f"   {peer} {b * 1000:7.1f} ms ratio {a / b:5.2f}"
        else:
            line += f"   {peer} did not end"
    if not peers:
        line += "   (no peer installed: make bench installs lua5.4 and yabasic)"
    print(f"{line} {aim}".rstrip())


class Display:
    """An Xvfb server for the shown runs, when Xvfb is installed."""

    def __init__(self):
        self.process = None
        self.name = None
        if shutil.which("Xvfb"):
            for number in range(91, 120):
                if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    self.name = f":{number}"
                    break
        if self.name:
            self.process = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1024x768x24",
                                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{self.name[1:]}"):
                    break
                time.sleep(0.05)

    def close(self):
        if self.process:
            self.process.terminate()
            self.process.wait()


def editor_bench(build, env, work):
    """The editor off-screen with the 30,000 lines of build.prg: its opening, with colours and
    line numbers, and keys typed into it, each to the paint that shows it; then a run from RUN
    (F5) to its first statement and to the stage's first paint."""
    program = os.path.join(build, "bench", "editor_bench")
    if not os.path.exists(program):
        print("the editor's benchmark is not built")
        return
    done = subprocess.run([program, "build.prg"], cwd=work, env=env, capture_output=True,
                          text=True)
    if done.returncode != 0:
        print(f"editor: no figures: {done.stderr.strip()[-200:]}")
        return
    for line in done.stdout.splitlines():
        aim = ""
        if line.startswith("opening"):
            aim = " (under 1 s is the aim)"
        elif line.startswith(("keys typed", "run")):
            aim = " (within a frame, 16 ms, is the aim)"
        print(f"editor: {line}{aim}")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    wendro = os.path.join(build, "bin", "wendro")
    work = tempfile.mkdtemp(prefix="wendro-bench-")
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "make_programs.py"), work], check=True)
        for name in os.listdir(HERE):
            if name.endswith((".prg", ".yab", ".lua")):
                shutil.copy(os.path.join(HERE, name), work)
        # The runs and the editor keep their store, settings and recovery copies in the work
        # folder: the editor's figures come from unsaved edits, whose recovery copies would
        # otherwise be offered to the user's next editor as lost work.
        env = dict(os.environ, WENDRO_WINDIR=os.path.join(work, "win"), WENDRO_STATS="1",
                   XDG_STATE_HOME=os.path.join(work, "state"),
                   XDG_CONFIG_HOME=os.path.join(work, "config"))
        env.pop("WENDRO_EVENTS", None)
        headless = dict(env, QT_QPA_PLATFORM="offscreen")
        valgrind = shutil.which("valgrind") is not None

        def run_command(program):
            return [wendro, "run", "--headless", "--error-mode", "1", program]

        base = instructions(run_command("nothing.prg"), headless, work) if valgrind else None
        print("benchmark                          statements  statements/s  "
              "instructions/statement  preprocess")
        for program in ("simple", "loop", "compare", "straight", "macros", "draw"):
            _, _, stderr = run_timed(run_command(program + ".prg"), headless, work)
            figures = statistics_line(stderr)
            if not figures:
                print(f"{program:34} no statistics: {stderr.strip()[-200:]}")
                continue
            statements, seconds, preprocess = figures
            per = ""
            if valgrind and base is not None:
                total = instructions(run_command(program + ".prg"), headless, work)
                if total:
                    per = f"{(total - base) / statements:10.0f}"
            rate = statements / seconds if seconds > 0 else 0
            print(f"{program + ' (off-screen)':34} {statements:10d} {rate:13.0f}  {per:>22}  "
                  f"{preprocess * 1000:7.1f} ms")

        lua = ["lua5.4"]
        compare("counted loop, 21 M statements", run_command("counted.prg"),
                [("lua5.4", lua + ["counted.lua"]), ("yabasic", ["yabasic", "counted.yab"])],
                headless, work, "(at most 1.5 times Lua's is the aim)")
        compare("program doing nothing", run_command("nothing.prg"),
                [("lua5.4", lua + ["nothing.lua"]), ("yabasic", ["yabasic", "nothing.yab"])],
                headless, work, "(at most yabasic's is the aim)")

        display = Display()
        try:
            if display.name:
                shown = dict(env, DISPLAY=display.name)
                shown.pop("QT_QPA_PLATFORM", None)
                for program in ("draw", "drawlong"):
                    _, _, stderr = run_timed([wendro, "run", "--error-mode", "1",
                                              program + ".prg"], shown, work)
                    figures = statistics_line(stderr)
                    if figures:
                        statements, seconds, _ = figures
                        print(f"{program + ' (shown, Xvfb)':34} {statements:10d} "
                              f"{statements / seconds:13.0f}  (at least 150,000 is the aim; "
                              "the stage window is made in the run)")
                compare("first window, screen(1) (Xvfb)",
                        [wendro, "run", "--error-mode", "1", "window.prg"],
                        [("yabasic", ["yabasic", "window.yab"])], shown, work,
                        "(at most 0.75 is the aim)")
                compare("drawing 10,000 lines (shown, Xvfb)",
                        [wendro, "run", "--error-mode", "1", "draw.prg"],
                        [("yabasic", ["yabasic", "draw.yab"])], shown, work,
                        "(at most 0.60 is the aim)")
            else:
                print("Xvfb is not installed: no figures for a shown stage")
        finally:
            display.close()

        peaks = []
        for _ in range(11):
            peaks.append(run_timed(run_command("nothing.prg"), headless, work)[1])
        # A child forked from this process counts the pages it shared with it before it
        # started the program; GNU time's child is forked from a small process.
        if os.path.exists("/usr/bin/time"):
            peaks = []
            for _ in range(5):
                done = subprocess.run(["/usr/bin/time", "-f", "peak %M"] + run_command(
                    "nothing.prg"), cwd=work, env=headless, capture_output=True, text=True)
                found = re.search(r"peak (\d+)", done.stderr)
                if found:
                    peaks.append(int(found.group(1)))
        print(f"{'memory peak of a program doing nothing':34} {max(peaks) / 1024:.1f} MB "
              "(under 15 MB is the aim)")
        out = os.path.join(work, "built")
        built = subprocess.run([wendro, "build", "--out", out, "nothing.prg"], cwd=work, env=env,
                               capture_output=True)
        program = os.path.join(out, "nothing", "nothing.exe")
        if built.returncode == 0 and os.path.exists(program):
            runtime = dict(headless, WENDRO_HEADLESS="1")
            times = [run_timed([program], runtime, work)[0] for _ in range(11)]
            print(f"{'start-up of a built program':34} {statistics.median(times) * 1000:8.1f} ms"
                  " wall, to its end (under 100 ms is the aim)")
        building = [wendro, "build", "--out", out, "build.prg"]
        times = [run_timed(building, env, work)[0] for _ in range(5)]
        print(f"{'build of 30,000 lines':34} {statistics.median(times) * 1000:8.1f} ms wall "
              "(under 1 s is the aim)")
        editor_bench(build, headless, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
