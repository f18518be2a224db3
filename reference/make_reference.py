#!/usr/bin/env python3
"""Writes the C++ source of the language reference from its entries.

    make_reference.py ENTRIES_FOLDER OUTPUT.cpp

ENTRIES_FOLDER holds the entries (docs/reference/*.md, format in its README.md).
OUTPUT.cpp defines the table of entries declared in reference/EntryData.h, and the
texts that the entries' {{message NAME}} and {{editor NAME}} placeholders name,
taken from the engine's, the builder's and the editor's own constants, so that a
name that does not exist fails the build. Failure numbers are looked up when the
text is shown.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from entries import PLACEHOLDER, EntryError, outside_code, read_entries  # noqa: E402

NAMESPACES = {"message": "message", "editor": "editor_text"}


def literal(text):
    """[text] as a u"" literal: ASCII as written, everything else as universal names."""
    out = []
    for c in text:
        code = ord(c)
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "?":
            out.append("\\?")
        elif c == "\n":
            out.append("\\n")
        elif 32 <= code < 127:
            out.append(c)
        elif code < 0x10000:
            out.append(f"\\u{code:04x}")
        else:
            out.append(f"\\U{code:08x}")
    return 'u"' + "".join(out) + '"'


def named_placeholders(entry):
    """The {{message NAME}} and {{editor NAME}} placeholders in the prose of [entry]."""
    texts = [entry.summary] + [when for _, when in entry.failures]
    in_code = False
    for line in entry.body.split("\n"):
        if line.startswith("```"):
            in_code = not in_code
        elif not in_code:
            texts.append(line)
    found = set()
    for text in texts:
        for inside in PLACEHOLDER.findall(outside_code(text)):
            kind, _, name = inside.partition(" ")
            if kind in NAMESPACES:
                found.add((kind, name))
    return found


def span(name, element, items):
    """A named array of [items] and the span over it; an empty span for none."""
    if not items:
        return [], "{}"
    return [f"constexpr {element} {name}[] = {{{', '.join(items)}}};"], name


def generate(entries):
    lines = [
        "// The entries of the language reference, made by reference/make_reference.py from",
        "// docs/reference/*.md: edit those, not this file.",
        '#include "editor/EditorTexts.h"',
        '#include "engine/Messages.h"',
        '#include "reference/EntryData.h"',
        '#include "standalone/StandaloneMessages.h"',
        "",
        "namespace wendro::reference {",
        "namespace {",
        "",
    ]
    rows = []
    named = set()
    for index, entry in enumerate(entries):
        named |= named_placeholders(entry)
        arrays = []
        fields = {}
        for field, element, items in (
                ("keywords", "TextView", [literal(k) for k in entry.keywords]),
                ("forms", "TextView", [literal(f) for f in entry.forms]),
                ("links", "std::string_view", ['"' + link + '"' for link in entry.links]),
                ("failures", "FailureNote",
                 [f"{{{number}, {literal(when)}}}" for number, when in entry.failures])):
            declared, fields[field] = span(f"k{field.capitalize()}{index}", element, items)
            arrays += declared
        lines += arrays
        run = "ExampleRun::Built" if entry.run == "built" else "ExampleRun::Editor"
        rows.append(
            f'    {{.id = "{entry.id}", .title = {literal(entry.title)},'
            f" .summary = {literal(entry.summary)}, .keywords = {fields['keywords']},"
            f" .forms = {fields['forms']}, .body = {literal(entry.body)},"
            f" .example = {literal(entry.example)}, .exampleRun = {run},"
            f" .links = {fields['links']}, .failures = {fields['failures']},"
            f" .order = {entry.order}}},")
    lines += ["", "}  // namespace", "", "extern const Entry kEntryTable[] = {"]
    lines += rows
    lines += ["};", f"extern const size_t kEntryTableSize = {len(entries)};", ""]
    lines.append("extern const NamedText kNamedTexts[] = {")
    for kind, name in sorted(named):
        lines.append(f'    {{"{kind} {name}", {NAMESPACES[kind]}::{name}}},')
    if not named:
        lines.append('    {"", u""},')
    lines += ["};", f"extern const size_t kNamedTextCount = {len(named)};", "",
              "}  // namespace wendro::reference", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, output = sys.argv[1], sys.argv[2]
    try:
        text = generate(read_entries(folder))
    except EntryError as error:
        print(f"make_reference.py: {error}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(output + ".new", output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
