#!/usr/bin/env python3
"""The files that put Wendro on a desktop pass the validators of their formats:
the menu entry (desktop-file-validate), the AppStream description (appstreamcli
validate --no-net), the manual pages (man --warnings prints nothing), and the
type of program files, which the shared MIME database takes with its glob and
icon; the entry opens that type with the icon the package installs.

Usage: desktop_files.py SOURCE_DIR
"""
import configparser
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from support import report

APP_ID = "org.wendro.wendroed"
MIME_TYPE = "text/x-wendro-program"
ICON = "wendroed"


def output(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def main():
    packaging = os.path.join(sys.argv[1], "packaging")
    desktop = os.path.join(packaging, APP_ID + ".desktop")
    metainfo = os.path.join(packaging, APP_ID + ".metainfo.xml")
    mime = os.path.join(packaging, "wendro-mime.xml")
    problems = []

    done = output(["desktop-file-validate", desktop])
    # Hints are advice, not faults (the entry is in two menus on purpose).
    faults = [line for line in done.stdout.splitlines() if ": hint: " not in line]
    if done.returncode != 0 or faults:
        problems.append("desktop-file-validate: " + done.stdout + done.stderr)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    fields = entry["Desktop Entry"]
    expected = {"Exec": "wendroed %f", "Icon": ICON, "MimeType": MIME_TYPE + ";"}
    for key, value in expected.items():
        if fields.get(key) != value:
            problems.append(f"the menu entry's {key} is {fields.get(key)!r}, not {value!r}")
    for key in ("Name", "Name[ja]", "Comment", "Comment[ja]"):
        if not fields.get(key):
            problems.append(f"the menu entry has no {key}")
    categories = fields.get("Categories", "").split(";")
    if not {"Development", "Education"} <= set(categories):
        problems.append(f"the menu entry's categories are {categories}")

    done = output(["appstreamcli", "validate", "--no-net", metainfo])
    if done.returncode != 0:
        problems.append("appstreamcli validate: " + done.stdout + done.stderr)

    for page in ("wendro.1", "wendroed.1"):
        done = output(["man", "--warnings", "-l", os.path.join(packaging, "man", page)],
                      env=dict(os.environ, MANWIDTH="80"))
        if done.returncode != 0 or done.stderr or "NAME" not in done.stdout:
            problems.append(f"man {page}: status {done.returncode}: {done.stderr}")

    # The MIME database built from the type alone: *.prg is the program type, with the icon.
    with tempfile.TemporaryDirectory() as tmp:
        packages = os.path.join(tmp, "mime", "packages")
        os.makedirs(packages)
        with open(mime, "rb") as source, open(os.path.join(packages, "wendro.xml"), "wb") as f:
            f.write(source.read())
        done = output(["update-mime-database", os.path.join(tmp, "mime")])
        globs = open(os.path.join(tmp, "mime", "globs2")).read() if done.returncode == 0 else ""
        icons = os.path.join(tmp, "mime", "icons")
        icon = open(icons).read() if os.path.exists(icons) else ""
        if f"{MIME_TYPE}:*.prg" not in globs or f"{MIME_TYPE}:{ICON}" not in icon:
            problems.append(f"update-mime-database: {done.stderr} globs {globs!r} icons {icon!r}")
    tree = ElementTree.parse(metainfo)
    provided = [node.text for node in tree.iter("mediatype")]
    if provided != [MIME_TYPE] or tree.findtext("launchable") != APP_ID + ".desktop":
        problems.append(f"the AppStream description names {provided} and "
                        f"{tree.findtext('launchable')}")
    return report(problems, 6)


if __name__ == "__main__":
    sys.exit(main())
