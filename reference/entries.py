"""Reads the entries of the language reference, docs/reference/*.md.

Each entry is a file NAME.md (NAME is the entry's id) that opens with a front matter
between two lines "---", then its body. The format is described in
docs/reference/README.md. read_entries() gives every entry as an Entry, in the order of
their file names, and raises EntryError, naming the file and line, for anything that does
not follow the format. Used by make_reference.py (the C++ source of the reference) and by
the test that runs every entry's example.
"""

import dataclasses
import os
import re

SCALAR_FIELDS = {"title", "keywords", "summary", "links", "run", "order"}
LIST_FIELDS = {"forms", "failures"}
REQUIRED_FIELDS = {"summary"}

ID = re.compile(r"^[a-z0-9]+(-[a-z0-9]+)*$")
FAILURE_ITEM = re.compile(r"^(\d+): (\S.*)$")
PLACEHOLDER = re.compile(r"\{\{(.*?)\}\}")
PLACEHOLDER_FORMS = re.compile(r"^(failure [0-9]+|(message|editor) k[A-Za-z0-9]+)$")
LINK = re.compile(r"\[\[(.*?)\]\]")
LINK_FORM = re.compile(r"^([a-z0-9]+(-[a-z0-9]+)*)(\|[^|]+)?$")
FENCE = re.compile(r"^```([a-z]*)$")
# Blocks that the body does not show: the example (shown in its own place) and the input
# that answers its boxes when it runs in the tests.
SEPARATE_BLOCKS = {"example", "input"}


class EntryError(Exception):
    pass


@dataclasses.dataclass
class Entry:
    id: str
    path: str
    title: str
    summary: str
    keywords: list
    forms: list
    links: list
    failures: list  # (number, when)
    run: str  # "editor" or "built"
    order: int
    body: str
    example: str
    input: str


def outside_code(line):
    """The parts of [line] outside its `code` spans."""
    return "".join(part for i, part in enumerate(line.split("`")) if i % 2 == 0)


def check_inline(path, number, text):
    """Placeholders and links in the prose of [text] must be of the known forms."""
    if text.count("`") % 2:
        raise EntryError(f"{path}:{number}: a ` without its closing `")
    prose = outside_code(text)
    for found in PLACEHOLDER.findall(prose):
        if not PLACEHOLDER_FORMS.match(found):
            raise EntryError(f"{path}:{number}: unknown placeholder {{{{{found}}}}}")
    for found in LINK.findall(prose):
        if not LINK_FORM.match(found):
            raise EntryError(f"{path}:{number}: a link is [[id]] or [[id|text]], not [[{found}]]")
    if re.search(r"\{\{|\}\}|\[\[|\]\]", PLACEHOLDER.sub("", LINK.sub("", prose))):
        raise EntryError(f"{path}:{number}: an unclosed {{{{ or [[")


def read_front_matter(path, lines):
    """The fields of the front matter and the number of the body's first line."""
    if not lines or lines[0] != "---":
        raise EntryError(f"{path}:1: the front matter must open with ---")
    fields = {}
    current = None
    for number, line in enumerate(lines[1:], 2):
        if line == "---":
            return fields, number
        if line.startswith("  "):
            if current not in LIST_FIELDS:
                raise EntryError(f"{path}:{number}: an indented line belongs to forms or failures")
            fields[current].append((number, line[2:]))
            continue
        match = re.match(r"^([a-z]+):(?: (.*))?$", line)
        if not match:
            raise EntryError(f"{path}:{number}: expected 'field: value'")
        key, value = match.group(1), match.group(2)
        if key in fields:
            raise EntryError(f"{path}:{number}: {key} given twice")
        if key in SCALAR_FIELDS:
            if not value:
                raise EntryError(f"{path}:{number}: {key} needs a value")
            fields[key] = value
            current = None
        elif key in LIST_FIELDS:
            if value:
                raise EntryError(f"{path}:{number}: {key} takes indented lines below it")
            fields[key] = []
            current = key
        else:
            raise EntryError(f"{path}:{number}: unknown field {key}")
    raise EntryError(f"{path}: the front matter has no closing ---")


def read_body(path, lines, first):
    """The body without its separate blocks, and those blocks by kind."""
    body = []
    separate = {}
    fence = None  # (kind, line number, lines) of the open block
    for number, line in enumerate(lines, first):
        match = FENCE.match(line)
        if fence is None:
            if match:
                fence = (match.group(1), number, [])
                if fence[0] not in SEPARATE_BLOCKS:
                    if fence[0]:
                        raise EntryError(f"{path}:{number}: unknown block ```{fence[0]}")
                    body.append(line)
                continue
            check_inline(path, number, line)
            body.append(line)
            continue
        if line == "```":
            kind, start, block = fence
            if kind in SEPARATE_BLOCKS:
                if kind in separate:
                    raise EntryError(f"{path}:{start}: a second ```{kind} block")
                if not block and kind == "example":
                    raise EntryError(f"{path}:{start}: an empty example")
                separate[kind] = "\n".join(block)
            else:
                body.append(line)
            fence = None
            continue
        if match and match.group(1):
            raise EntryError(f"{path}:{number}: a block opens inside another")
        fence[2].append(line)
        if fence[0] not in SEPARATE_BLOCKS:
            body.append(line)
    if fence is not None:
        raise EntryError(f"{path}:{fence[1]}: the block is not closed")
    if "input" in separate and "example" not in separate:
        raise EntryError(f"{path}: an input block without an example")
    while body and not body[0].strip():
        body.pop(0)
    while body and not body[-1].strip():
        body.pop()
    return "\n".join(body), separate


def read_entry(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if "\r" in text or "\t" in text:
        raise EntryError(f"{path}: entries have LF line ends and no tabs")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    fields, first = read_front_matter(path, lines)
    missing = REQUIRED_FIELDS - fields.keys()
    if missing:
        raise EntryError(f"{path}: missing {', '.join(sorted(missing))}")
    keywords = fields.get("keywords", "").split()
    # A statement's title is its keyword; a page names its own.
    title = fields.get("title") or (keywords[0] if keywords else None)
    if not title:
        raise EntryError(f"{path}: a page needs a title")
    body, separate = read_body(path, lines[first:], first + 1)
    failures = []
    for number, item in fields.get("failures", []):
        match = FAILURE_ITEM.match(item)
        if not match:
            raise EntryError(f"{path}:{number}: a failure is 'NUMBER: when it happens'")
        check_inline(path, number, match.group(2))
        failures.append((int(match.group(1)), match.group(2)))
    links = fields.get("links", "").split()
    for link in links:
        if not ID.match(link):
            raise EntryError(f"{path}: the link {link!r} is not an entry's id")
    run = fields.get("run", "editor")
    if run not in ("editor", "built"):
        raise EntryError(f"{path}: run is editor or built, not {run!r}")
    order = fields.get("order", "0")
    if not order.isdigit():
        raise EntryError(f"{path}: order is a whole number")
    check_inline(path, 0, fields["summary"])
    entry_id = os.path.basename(path)[:-3]
    if not ID.match(entry_id):
        raise EntryError(f"{path}: file names are ids: lower-case letters, digits and -")
    return Entry(id=entry_id, path=path, title=title, summary=fields["summary"],
                 keywords=keywords,
                 forms=[form for _, form in fields.get("forms", [])], links=links,
                 failures=failures, run=run, order=int(order), body=body,
                 example=separate.get("example", ""), input=separate.get("input", ""))


def read_entries(folder):
    """Every entry of [folder], in the order of the file names; README.md is not one."""
    entries = [read_entry(os.path.join(folder, name)) for name in sorted(os.listdir(folder))
               if name.endswith(".md") and name != "README.md"]
    seen = {}
    for entry in entries:
        for keyword in entry.keywords:
            if keyword in seen:
                raise EntryError(f"{entry.path}: the keyword {keyword} is also in {seen[keyword]}")
            seen[keyword] = entry.path
    return entries
