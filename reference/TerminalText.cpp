// The reference as plain text for the terminal: `wendro help` and `wendro help NAME`.
#include "reference/Markup.h"
#include "reference/Rendering.h"
#include "reference/Sections.h"

namespace wendro::reference {
namespace {

// Builds the plain text of one entry or of the whole contents by appending finished lines to a
// single Text. Inline markup goes through inlineText, which resolves spans and links and makes
// control characters visible, while forms and examples are copied line by line with an indent.
// Headings bring their own empty line before them, so the code around them adds none.
constexpr TextView kHeadingMark = u"■ ";
constexpr TextView kItemMark = u"・";
constexpr TextView kIndent = u"  ";
constexpr TextView kTitleDash = u" ― ";
constexpr TextView kFailureIndent = u"      ";
// Names in the contents are padded to this many columns.
constexpr size_t kNameColumns = 12;

// Replaces one character by one, so the length stays the same: a tab (0x09) becomes U+2409, while
// a line feed stays and still breaks the line.
Text visible(Text text) {
  for (char16_t& c : text) c = visibleCharacter(c);
  return text;
}

// [text] followed by the id of [target] when it is a page, which is how `wendro help` finds it
// (a statement is found by its keyword, which its title is).
Text withPageId(Text text, const Entry* target) {
  // A null target, from a link whose id names no entry, leaves the text as it is.
  if (target && kindOf(*target) == EntryKind::Page) text += u"（" + fromUtf8(target->id) + u"）";
  return text;
}

// One line of inline markup as text: code as written, links as their text.
Text inlineText(TextView line) {
  Text text;
  for (const Span& span : spansOf(line)) {
    text += span.kind == SpanKind::Link ? withPageId(span.text, entryById(span.target)) : span.text;
  }
  // Runs after the spans are joined, so control characters that came in through a replaced
  // placeholder are caught too.
  return visible(text);
}

void addLine(Text& out, TextView line) {
  out += line;
  out += u'\n';
}

void addHeading(Text& out, TextView heading) {
  out += u'\n';
  out += kHeadingMark;
  addLine(out, heading);
}

void addIndented(Text& out, TextView lines) {
  size_t start = 0;
  // The "<=" lets the piece after the last line feed through, even when empty: "a\nb" (size 3)
  // gives starts 0 and 2, then 4 ends the loop. An empty text gives one line holding just the
  // indent.
  while (start <= lines.size()) {
    size_t end = lines.find(u'\n', start);
    if (end == TextView::npos) end = lines.size();
    out += kIndent;
    addLine(out, lines.substr(start, end - start));
    start = end + 1;
  }
}

void addBody(Text& out, TextView body) {
  BlockKind previous = BlockKind::Heading;
  bool first = true;
  for (const Block& block : blocksOf(body)) {
    const bool joined = block.kind == BlockKind::Item && previous == BlockKind::Item;
    if (block.kind == BlockKind::Heading) {
      addHeading(out, inlineText(block.lines.front()));
    } else {
      // Items in a row stay together and a block under a heading follows it directly; a paragraph,
      // an item and another item get one empty line, before the first item.
      if (!joined && !(first || previous == BlockKind::Heading)) out += u'\n';
      for (const TextView line : block.lines) {
        if (block.kind == BlockKind::Code) {
          // Code skips inlineText, so backticks and brackets in it stay as written.
          out += kIndent;
          addLine(out, visible(Text(line)));
        } else {
          if (block.kind == BlockKind::Item) out += kItemMark;
          addLine(out, inlineText(line));
        }
      }
    }
    previous = block.kind;
    first = false;
  }
}

Text padded(TextView name) {
  Text text(name);
  // Added before the fill, so a name of 12 or more characters is still set apart from what
  // follows.
  text += u' ';
  while (text.size() < kNameColumns) text += u' ';
  return text;
}

}  // namespace

Text terminalText(const Entry& entry) {
  Text out;
  addLine(out, Text(entry.title) + Text(kTitleDash) + inlineText(entry.summary));
  if (!entry.forms.empty()) {
    addHeading(out, section::kForms);
    for (const TextView form : entry.forms) addIndented(out, form);
  }
  if (!entry.body.empty()) {
    out += u'\n';
    addBody(out, entry.body);
  }
  if (!entry.example.empty()) {
    addHeading(out, section::kExample);
    addIndented(out, entry.example);
    if (entry.exampleRun == ExampleRun::Built) addLine(out, inlineText(section::kBuiltExample));
  }
  if (!entry.failures.empty()) {
    addHeading(out, section::kFailures);
    for (const FailureNote& note : entry.failures) {
      Text line = Text(kIndent) + fromUtf8(std::to_string(note.number));
      if (const std::optional<Text> message = failureText(note.number)) {
        line += u" 「" + visible(*message) + u"」";
      }
      addLine(out, line);
      addLine(out, Text(kFailureIndent) + inlineText(note.when));
    }
  }
  if (!entry.links.empty()) {
    addHeading(out, section::kLinks);
    Text line(kIndent);
    for (const std::string_view id : entry.links) {
      // A line longer than the indent already holds a link, so no separator comes before the
      // first.
      if (line.size() > kIndent.size()) line += section::kListSeparator;
      const Entry* target = entryById(id);
      line += withPageId(target ? Text(target->title) : fromUtf8(id), target);
    }
    addLine(out, line);
  }
  return out;
}

Text contentsText() {
  Text out;
  addLine(out, section::kContentsHead);
  EntryKind kind = EntryKind::Statement;
  addHeading(out, section::kStatements);
  for (const Entry* entry : contents()) {
    // A heading is written just when the kind changes, so this relies on contents() keeping
    // entries of a kind together.
    if (kindOf(*entry) != kind) {
      kind = kindOf(*entry);
      addHeading(out, kind == EntryKind::Marker ? section::kMarkers : section::kPages);
    }
    if (kind == EntryKind::Page) {
      addLine(out, Text(kIndent) + padded(fromUtf8(entry->id)) + Text(entry->title) + u"：" +
                       inlineText(entry->summary));
    } else {
      addLine(out, Text(kIndent) + padded(entry->title) + inlineText(entry->summary));
    }
  }
  return out;
}

}  // namespace wendro::reference
