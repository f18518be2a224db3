#!/usr/bin/env python3
"""Benchmarks of built programs: `wendro build` of a 30,000-line program, and the start-up
of a built program whose first statement ends it (everything from starting the process to its
end, so an upper bound of the start-up to the first statement).

Usage: built.py [--shown] WENDRO FOLDER
Prints the fastest and the median of several runs of each. With --shown (on a display, such
as xvfb-run gives) only the start-up, with real windows.
"""
import os
import statistics
import subprocess
import sys
import time


def program_30000():
    """30,000 lines of statements with kana, punctuation, macros and subroutines."""
    lines = ["## TITLE ウェンドロ", "sub_step{", "a+1", "b=$a かな,カナ(1)", "}"]
    block = ["msg(こんにちは、世界,TITLE)", "drwline(0,0,$a,$b,2)", "a=30", "c=ひらがな と カタカナ",
             "%:step:%", "if/($a=31)", "writescr(あいうえお)", "/endif", "pointscr(10,20)", "erase"]
    while len(lines) < 30000:
        lines += block
    return lines[:30000]


def write(path, lines):
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


def timed(command, env, runs):
    seconds = []
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(command, env=env, capture_output=True)
        seconds.append(time.perf_counter() - start)
        if done.returncode != 0:
            raise SystemExit(f"{command[0]} ended with {done.returncode}: {done.stderr[-500:]}")
    return min(seconds), statistics.median(seconds)


def report(name, best, median):
    print(f"{name:<40} best {best * 1000:8.1f} ms   median {median * 1000:8.1f} ms")


def main():
    shown = sys.argv[1] == "--shown"
    wendro, folder = sys.argv[2:4] if shown else sys.argv[1:3]
    env = dict(os.environ, WENDRO_WINDIR=os.path.join(folder, "win"))
    env.pop("WENDRO_EVENTS", None)
    out = os.path.join(folder, "out")
    if not shown:
        write(os.path.join(folder, "long.prg"), program_30000())
        report("build of 30,000 lines", *timed(
            [wendro, "build", "--out", out, os.path.join(folder, "long.prg")], env, 5))
    write(os.path.join(folder, "quick.prg"), ["/end"])
    subprocess.run([wendro, "build", "--out", out, os.path.join(folder, "quick.prg")], env=env,
                   capture_output=True, check=True)
    quick = os.path.join(out, "quick", "quick.exe")
    if shown:
        report("built program, start to end (shown)", *timed([quick], env, 20))
    else:
        headless = dict(env, WENDRO_HEADLESS="1")
        report("built program, start to end (off-screen)", *timed([quick], headless, 20))


if __name__ == "__main__":
    main()
