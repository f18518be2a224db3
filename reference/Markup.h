// The markup of the reference's texts: blocks of a body, inline spans, and the placeholders that
// stand for the engine's own texts.
//
// A body is made of blocks separated by empty lines or by the start of another kind of block:
// "## " opens a heading, "- " a list item, a line "```" opens and closes a code block (shown as
// written), and other lines make a paragraph, whose lines stay separate lines. Inside headings,
// items, paragraphs, summaries and failure notes:
//   `text`         code, shown as written
//   [[id]]         a link to the entry [id], shown as its title; [[id|text]] shown as text
//   {{failure N}}  the message the editor shows for failure N
//   {{message K}}  the engine's or the builder's text named K (engine/Messages.h,
//                  standalone/StandaloneMessages.h)
//   {{editor K}}   the editor's text named K (editor/EditorTexts.h)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"

namespace wendro::reference {

enum class BlockKind { Heading, Paragraph, Item, Code };

struct Block {
  BlockKind kind;
  std::vector<TextView> lines;  // views into the body; without "## ", "- " and the fences
};

// The blocks of [body].
std::vector<Block> blocksOf(TextView body);

enum class SpanKind { Text, Code, Link };

struct Span {
  SpanKind kind;
  Text text;           // what is shown; placeholders already replaced
  std::string target;  // a link's entry id
};

// The spans of one line of inline markup. An unknown link shows its id; a placeholder that
// does not resolve stays as written.
std::vector<Span> spansOf(TextView line);

// One line of inline markup as plain text: code as written, links as their shown text.
Text plainText(TextView line);

// The text that the editor shows for failure [number]: its message, or, for a number that the
// engine reports without one, the fallback's number and tail. None for any other number.
std::optional<Text> failureText(int number);

// The text of a placeholder's inside ("failure 53", "message kNoGo"); none when it names
// nothing.
std::optional<Text> resolvePlaceholder(TextView inside);

// [c], or for a control character other than a line feed (a message may hold one) its visible
// picture.
inline char16_t visibleCharacter(char16_t c) {
  return c < 0x20 && c != u'\n' ? static_cast<char16_t>(0x2400 + c) : c;
}

// The insides of the placeholders and the ids of the links in one line of inline markup,
// outside its code spans.
std::vector<Text> placeholdersIn(TextView line);
std::vector<std::string> linksIn(TextView line);

}  // namespace wendro::reference
