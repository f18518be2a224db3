#!/usr/bin/env python3
"""Checks that each folder includes only what its layer may use.

engine/ and commands/ reach the platform only through host/Host.h: nothing of Qt,
SDL or POSIX, and none of the platform parts. standalone/ (the code tables, the
encoder and decoder, the builder and the runtime's start-up) does the same, so
that it runs over the fake host and can be fuzzed, and so does analysis/ (the
preview of a line and the program check), which reads the engine and the builder
and is read by the editor and the runner only. The Qt windows know nothing of
the terminal. The editor is handed its host parts and builds none. The language
reference reads only the engine and the texts of the builder and the editor. Usage:
check_layers.py SOURCE_DIR
"""
import os
import re
import sys

PLATFORM_PARTS = ['"host/posix/', '"host/qt/', '"host/sdl/', '"host/terminal/',
                  '"host/log/', '"host/desktop/', '"editor/', '"standalone/', '"analysis/',
                  '"apps/']
SYSTEM_HEADERS = ['<Q', '<SDL', '<unistd.h>', '<sys/', '<dirent.h>', '<fcntl.h>',
                  '<iconv.h>', '<pthread.h>', '<signal.h>', '<spawn.h>', '<nlohmann/']

# folder: forbidden include prefixes
RULES = {
    "engine": PLATFORM_PARTS + SYSTEM_HEADERS + ['"commands/'],
    "commands": PLATFORM_PARTS + SYSTEM_HEADERS,
    "standalone": [part for part in PLATFORM_PARTS if part != '"standalone/'] + SYSTEM_HEADERS,
    "analysis": [part for part in PLATFORM_PARTS if part not in ('"standalone/', '"analysis/')]
    + SYSTEM_HEADERS,
    "host/qt": ['"host/terminal/', '"host/log/', '"host/desktop/', '"host/sdl/'],
    # The desktop host loads the toolkit and the sound libraries only when they are needed.
    "host/desktop": ['<Q', '<SDL', '"host/qt/', '"host/sdl/'],
    # The editor is given its host parts: it assembles none of them itself.
    "editor": ['"host/posix/', '"host/terminal/', '"host/log/', '"host/desktop/', '"host/sdl/',
               '"standalone/', '"apps/'],
    # The language reference reads the engine's tables and texts, and nothing of a platform, so
    # that the terminal and a help window can show it alike.
    "reference": PLATFORM_PARTS + SYSTEM_HEADERS + ['"commands/'],
}

# Headers a folder may include although a rule above forbids their folder: the builder's
# texts, which the editor shows too, and the reader of lines typed on the terminal, from which
# a headless editor takes its commands as the terminal's boxes take their answers.
ALLOWED = {
    "editor": ['"standalone/StandaloneMessages.h"', '"host/terminal/TerminalInput.h"'],
    "reference": ['"editor/EditorTexts.h"', '"standalone/StandaloneMessages.h"'],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"][^>"]+[>"])', re.M)


def main():
    root = sys.argv[1]
    problems = []
    for folder, forbidden in RULES.items():
        path = os.path.join(root, folder)
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                for included in INCLUDE.findall(f.read()):
                    if included in ALLOWED.get(folder, []):
                        continue
                    if any(included.startswith(prefix) for prefix in forbidden):
                        problems.append(f"{folder}/{name} includes {included}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
