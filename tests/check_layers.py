#!/usr/bin/env python3
"""Checks that each folder includes only what its layer may use, as layers.json states it.

layers.json, which the root CMakeLists.txt reads too, gives each folder of sources its target,
the targets it depends on and the headers it must not include. A folder includes headers of its
own folder and of the folders of the targets it names in "depends" only (and the headers it
"allows" by name); none of its includes starts with a prefix it "forbids" (a prefix or the name
of one of the "headerGroups"). So engine/, commands/ and standalone/ reach the platform only
through the host interfaces and run over the fake host, the Qt windows know nothing of the
terminal, and the editor is handed its host parts and builds none. Every folder of sources but
those under the "outside" folders (tests and tools) has an entry. Usage: check_layers.py
SOURCE_DIR
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)
SOURCES = (".h", ".cpp")
KINDS = {None, "part", "program"}


def source_folders(root, outside):
    """The folders under [root] holding sources, leaving out the outside ones and build trees."""
    found = set()
    for path, folders, files in os.walk(root):
        relative = os.path.relpath(path, root).replace(os.sep, "/")

        def kept(name):
            inside = name if relative == "." else f"{relative}/{name}"
            return (not name.startswith(".") and inside not in outside
                    and not os.path.exists(os.path.join(path, name, "CMakeCache.txt")))

        folders[:] = [name for name in folders if kept(name)]
        if relative != "." and any(name.endswith(SOURCES) for name in files):
            found.add(relative)
    return found


def forbidden_prefixes(layer, groups):
    prefixes = []
    for item in layer.get("forbids", []):
        prefixes += groups.get(item, [item])
    return prefixes


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "layers.json"), encoding="utf-8") as f:
        layers = json.load(f)
    groups = layers["headerGroups"]
    entries = layers["layers"]
    folder_of = {entry["target"]: entry["folder"] for entry in entries}
    made = set(folder_of) | {entry["module"]["target"] for entry in entries if "module" in entry}
    problems = []

    listed = [entry["folder"] for entry in entries]
    for folder in sorted(source_folders(root, set(layers["outside"])) - set(listed)):
        problems.append(f"{folder} holds sources but has no entry in layers.json")
    for folder in sorted({f for f in listed if listed.count(f) > 1}):
        problems.append(f"{folder} has more than one entry in layers.json")

    for entry in entries:
        folder = entry["folder"]
        if entry.get("kind") not in KINDS:
            problems.append(f"{folder}: unknown kind {entry['kind']}")
        for target in entry["depends"] + entry.get("loads", []):
            if "::" not in target and target not in made:
                problems.append(f"{folder} depends on {target}, which no folder makes")
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            problems.append(f"{folder} is in layers.json but does not exist")
            continue
        visible = {folder} | {folder_of[t] for t in entry["depends"] if t in folder_of}
        allowed = set(entry.get("allows", []))
        forbidden = forbidden_prefixes(entry, groups)
        for name in sorted(os.listdir(path)):
            if not name.endswith(SOURCES):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                text = f.read()
            for bracket, included in INCLUDE.findall(text):
                shown = f"{bracket}{included}{'>' if bracket == '<' else bracket}"
                if any(shown.startswith(prefix) for prefix in forbidden):
                    problems.append(f"{folder}/{name} includes {shown}")
                elif (bracket == '"' and included not in allowed
                      and os.path.dirname(included) not in visible):
                    problems.append(f"{folder}/{name} includes {shown}, from a folder "
                                    f"{entry['target']} does not depend on")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
