#!/usr/bin/env python3
"""Writes the engine benchmark programs into a folder.

simple.prg    counted loops of simple statements (arithmetic and assignment)
loop.prg      counted loops whose bodies do arithmetic and conditions
straight.prg  a long program of straight-line statements
macros.prg    a program built from many macros and subroutine calls
compare.prg   the counted loop that compare.yab runs in yabasic
nothing.prg   a program that does nothing, for start-up
drawlong.prg  draw.prg's loop ten times as long (100,057 statements), so that the drawing rate
              is not hidden by the making of the stage window
build.prg     30,000 lines with kana, punctuation, a macro and a subroutine, for the builder
"""
import os
import sys


def write(folder, name, lines, encoding="ascii"):
    with open(os.path.join(folder, name), "w", encoding=encoding, newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def loop_program():
    body = [
        "a+1",
        "b=$i",
        "if/($a>500)",
        "c+2",
        "/elseall",
        "c-1",
        "/endif",
        "d=$a",
        "d*2",
        "e=text",
    ]
    lines = ["a=0", "c=0"]
    for _ in range(10):
        lines += ["a=0", "c=0", "go/(i=1,10000,1)"] + body + ["/back"]
    return lines


def simple_program():
    lines = []
    for _ in range(10):
        lines += ["a=0", "c=0", "go/(i=1,30000,1)", "a+1", "a-1", "b=x", "c+1", "/back"]
    return lines


def straight_program():
    block = ["a=0", "a+1", "a*3", "a-2", "a/2", "b=some text", "c=1", "c+41", "erase"]
    return block * 3600


def macro_program():
    lines = []
    for n in range(200):
        lines.append(f"## MACRO{n:03d}X {n}")
    for n in range(30):
        lines.append(f"sub_step{n}{{")
        lines.append(f"a+MACRO{n:03d}X")
        lines.append(f"b=MACRO{n + 100:03d}X")
        lines.append("}")
    lines.append("a=0")
    for _ in range(150):
        for n in range(30):
            lines.append(f"%:step{n}:%")
    return lines


def compare_program():
    lines = []
    for _ in range(10):
        lines += ["a=0", "b=0", "go/(i=1,30000,1)", "a+1", "b+1", "if/($a>100)", "c=1",
                  "/elseall", "d=1", "/endif", "/back"]
    return lines


def build_program():
    lines = ["## TITLE ウェンドロ", "sub_step{", "a+1", "b=$a かな,カナ(1)", "}"]
    block = ["msg(こんにちは、世界,TITLE)", "drwline(0,0,$a,$b,2)", "a=30", "c=ひらがな と カタカナ",
             "%:step:%", "if/($a=31)", "writescr(あいうえお)", "/endif", "pointscr(10,20)", "erase"]
    while len(lines) < 30000:
        lines += block
    return lines[:30000]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(folder, "simple.prg", simple_program())
    write(folder, "loop.prg", loop_program())
    write(folder, "straight.prg", straight_program())
    write(folder, "macros.prg", macro_program())
    write(folder, "compare.prg", compare_program())
    write(folder, "nothing.prg", [])
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw.prg"), "rb") as f:
        draw = f.read().replace(b"go/(i=1,200,1)", b"go/(i=1,2000,1)")
    with open(os.path.join(folder, "drawlong.prg"), "wb") as f:
        f.write(draw)
    write(folder, "build.prg", build_program(), "cp932")


if __name__ == "__main__":
    main()
