// The reference as HTML fragments, for a help window's rich-text view.
#include <algorithm>
#include <optional>

#include "reference/Markup.h"
#include "reference/Rendering.h"
#include "reference/Sections.h"

namespace wendro::reference {
namespace {

// The characters that HTML gives a meaning, with what stands for them.
struct Entity {
  char16_t character;
  TextView written;
};
constexpr Entity kEntities[] = {
    {u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'"', u"&quot;"}};

// [text] with those characters escaped and control characters visible.
Text escaped(TextView text) {
  Text out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    // Each character of the input is looked up once and the output is never scanned again, so the
    // ampersand of a written entity is not escaped a second time: a<b becomes a&lt;b.
    const auto entity = std::ranges::find(kEntities, c, &Entity::character);
    if (entity != std::end(kEntities)) {
      out += entity->written;
    } else {
      out += visibleCharacter(c);
    }
  }
  return out;
}

// [shown] is plain text and is escaped here; [id] goes into the attribute as it stands, so it must
// hold no character that HTML gives a meaning.
Text linkTo(std::string_view id, TextView shown) {
  return u"<a href=\"" + fromUtf8(kLinkScheme) + u':' + fromUtf8(id) + u"\">" + escaped(shown) +
         u"</a>";
}

Text inlineHtml(TextView line) {
  Text out;
  // spansOf has already resolved placeholders and the titles of links without a text, so escaping
  // comes last and covers what they brought in too.
  for (const Span& span : spansOf(line)) {
    switch (span.kind) {
      case SpanKind::Text:
        out += escaped(span.text);
        break;
      case SpanKind::Code:
        out += u"<code>" + escaped(span.text) + u"</code>";
        break;
      case SpanKind::Link:
        out += linkTo(span.target, span.text);
        break;
    }
  }
  return out;
}

// Takes finished HTML and does not escape it, so that a heading in a body can carry code and
// links; such text must go through inlineHtml first.
Text heading(TextView text) { return u"<h2>" + Text(text) + u"</h2>\n"; }

// Lines as written, in a preformatted block.
Text preformatted(TextView lines) { return u"<pre>" + escaped(lines) + u"</pre>\n"; }

// Items arrive as separate blocks, so inList remembers whether a list is open. Two items and a
// paragraph give one list with two entries, closed before the paragraph. A blank line makes no
// block, so items with one between them share a list.
Text bodyHtml(TextView body) {
  Text out;
  bool inList = false;
  for (const Block& block : blocksOf(body)) {
    if (inList && block.kind != BlockKind::Item) {
      out += u"</ul>\n";
      inList = false;
    }
    switch (block.kind) {
      case BlockKind::Heading:
        out += heading(inlineHtml(block.lines.front()));
        break;
      case BlockKind::Item:
        if (!inList) out += u"<ul>\n";
        inList = true;
        out += u"<li>" + inlineHtml(block.lines.front()) + u"</li>\n";
        break;
      case BlockKind::Paragraph: {
        out += u"<p>";
        for (size_t i = 0; i < block.lines.size(); ++i) {
          if (i > 0) out += u"<br>";
          out += inlineHtml(block.lines[i]);
        }
        out += u"</p>\n";
        break;
      }
      case BlockKind::Code: {
        Text lines;
        for (const TextView line : block.lines) lines += Text(line) + u'\n';
        // The last line feed would show as an empty line in the block. A fence with nothing inside
        // has no lines, and pop_back on an empty text is undefined.
        if (!lines.empty()) lines.pop_back();
        out += preformatted(lines);
        break;
      }
    }
  }
  // A body that ends with an item has no later block to close its list.
  if (inList) out += u"</ul>\n";
  return out;
}

}  // namespace

// Titles are plain text and only escaped, while summaries, the body and the failure notes may hold
// inline markup. Sections with nothing to show are left out together with their headings.
Text entryHtml(const Entry& entry) {
  Text out = u"<h1>" + escaped(entry.title) + u"</h1>\n<p>" + inlineHtml(entry.summary) + u"</p>\n";
  if (!entry.forms.empty()) {
    out += heading(section::kForms);
    Text forms;
    for (const TextView form : entry.forms) forms += Text(form) + u'\n';
    // There is at least one form here, so the text ends with a line feed that can be dropped.
    forms.pop_back();
    out += preformatted(forms);
  }
  out += bodyHtml(entry.body);
  if (!entry.example.empty()) {
    out += heading(section::kExample) + preformatted(entry.example);
    if (entry.exampleRun == ExampleRun::Built) {
      out += u"<p>" + inlineHtml(section::kBuiltExample) + u"</p>\n";
    }
  }
  if (!entry.failures.empty()) {
    out += heading(section::kFailures) + u"<table>\n";
    // A number without a known text keeps its row, with an empty middle cell.
    for (const FailureNote& note : entry.failures) {
      out += u"<tr><td>" + fromUtf8(std::to_string(note.number)) + u"</td><td>" +
             escaped(failureText(note.number).value_or(Text())) + u"</td><td>" +
             inlineHtml(note.when) + u"</td></tr>\n";
    }
    out += u"</table>\n";
  }
  if (!entry.links.empty()) {
    out += heading(section::kLinks) + u"<p>";
    for (size_t i = 0; i < entry.links.size(); ++i) {
      if (i > 0) out += section::kListSeparator;
      const Entry* target = entryById(entry.links[i]);
      // An id that names no entry is shown as the id itself, and the link is still written.
      out += linkTo(entry.links[i], target ? target->title : fromUtf8(entry.links[i]));
    }
    out += u"</p>\n";
  }
  return out;
}

Text contentsHtml() {
  Text out = u"<h1>" + escaped(section::kContentsTitle) + u"</h1>\n";
  std::optional<EntryKind> kind;
  for (const Entry* entry : contents()) {
    // An empty kind differs from every real one, so the first entry opens a table as well. A new
    // heading and table start at each change of kind, so the entries must come grouped by kind or
    // headings would repeat.
    if (kindOf(*entry) != kind) {
      if (kind) out += u"</table>\n";
      kind = kindOf(*entry);
      // In the order of EntryKind.
      constexpr TextView kHeadings[] = {section::kStatements, section::kMarkers, section::kPages};
      out += heading(kHeadings[static_cast<int>(*kind)]) + u"<table>\n";
    }
    out += u"<tr><td>" + linkTo(entry->id, entry->title) + u"</td><td>" +
           inlineHtml(entry->summary) + u"</td></tr>\n";
  }
  // Closes the last table; without entries none was opened.
  if (kind) out += u"</table>\n";
  return out;
}

}  // namespace wendro::reference
