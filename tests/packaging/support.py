"""What the packaging tests share: program files, runs of built programs, their
event logs, and the sections of ELF files that a running program reads."""
import json
import os
import struct
import subprocess

# The files beside the programs that a built program loads, and where examples
# with sounds and pictures are.
PARTS = ("libwendro_gui.so", "libwendro_sound.so")
PROGRAMS = ("wendro", "wendroed", "kelpartm.ems")
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(SOURCE, "examples")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def installed_files():
    """Every file an installation puts under its prefix, links included."""
    files = {f"bin/{name}" for name in ("wendro", "wendroed")}
    files |= {f"lib/wendro/{name}" for name in PROGRAMS + PARTS}
    files |= {f"share/wendro/examples/{name}" for name in os.listdir(EXAMPLES)}
    files |= {"share/applications/org.wendro.wendroed.desktop",
              "share/metainfo/org.wendro.wendroed.metainfo.xml",
              "share/mime/packages/wendro.xml",
              "share/icons/hicolor/scalable/apps/wendroed.svg",
              "share/man/man1/wendro.1.gz", "share/man/man1/wendroed.1.gz"}
    files |= {f"share/icons/hicolor/{size}x{size}/apps/wendroed.png" for size in ICON_SIZES}
    return files


def report(problems, checks):
    """Prints the problems found by [checks] checks, with the closing count; the exit
    status of the test."""
    for problem in problems:
        print("FAIL " + problem)
    print(f"{max(checks - len(problems), 0)} passed, {len(problems)} failed")
    return 1 if problems else 0


def write_program(path, text):
    """A program file as the system keeps them: CP932, CR LF line ends."""
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp932"))


def read_events(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def run(command, cwd, env=None, timeout=120):
    """A run with no input and a clean environment of the tests' choosing."""
    base = {"PATH": "/usr/bin:/bin", "HOME": os.environ.get("HOME", "/root"),
            "SDL_AUDIODRIVER": "dummy"}
    return subprocess.run(command, cwd=cwd, env=dict(base, **(env or {})),
                          stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=timeout)


def dynamic_tags(path):
    """The tags of the dynamic section of a 64-bit ELF file."""
    with open(path, "rb") as f:
        data = f.read()
    phoff, = struct.unpack_from("<Q", data, 0x20)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x36)
    tags = []
    for i in range(phnum):
        header = phoff + i * phentsize
        kind, = struct.unpack_from("<I", data, header)
        if kind != 2:  # PT_DYNAMIC
            continue
        offset, = struct.unpack_from("<Q", data, header + 8)
        size, = struct.unpack_from("<Q", data, header + 32)
        for entry in range(offset, offset + size, 16):
            tag, = struct.unpack_from("<q", data, entry)
            if tag == 0:
                break
            tags.append(tag)
    return tags


def loaded_bytes(path):
    """The contents of the sections of an ELF file that are loaded into a running
    program (its code, data, strings and dynamic section); debugging
    information, which is never loaded, is left out."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2:
        raise AssertionError(f"{path} is not a 64-bit ELF file")
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
    loaded = []
    for i in range(shnum):
        header = shoff + i * shentsize
        kind, = struct.unpack_from("<I", data, header + 4)
        flags, = struct.unpack_from("<Q", data, header + 8)
        offset, size = struct.unpack_from("<QQ", data, header + 0x18)
        alloc = flags & 0x2
        nobits = kind == 8
        if alloc and not nobits:
            loaded.append(data[offset:offset + size])
    return b"".join(loaded)
