// The language reference: its entries, made from docs/reference/*.md when the program is built,
// and how they are found by name or keyword.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "engine/Keyword.h"

namespace wendro::reference {

// A failure that a statement can give: its number, whose message the engine's own table gives
// (failureText in Markup.h), and when it happens, in inline markup.
struct FailureNote {
  int number;
  TextView when;
};

// Where an entry's example can run: in the editor (and `wendro run`), or only as a built
// program, for the statements that the editor refuses and for /restart.
enum class ExampleRun { Editor, Built };

// One entry: a statement, a block or loop marker, or a page about the language or the editor.
// Texts are in markup (Markup.h) where they say so.
struct Entry {
  std::string_view id;                 // the file's name: "drwline", "if", "expansion"
  TextView title;                      // a keyword as written ("if/"), or a page's title
  TextView summary;                    // one line of inline markup
  std::span<const TextView> keywords;  // the keywords described, as the engine's table has them
  std::span<const TextView> forms;     // how the statement is written, one form each
  TextView body;                       // block markup
  TextView example;                    // a whole program, lines separated by "\n"; may be empty
  ExampleRun exampleRun = ExampleRun::Editor;
  std::span<const std::string_view> links;  // related entries, by id
  std::span<const FailureNote> failures;
  int order = 0;  // the place of a page among the pages
};

enum class EntryKind { Statement, Marker, Page };

// Every entry, in the order of their ids.
std::span<const Entry> entries();

// The entries in the order of the contents: the statements in the order in which the dispatch
// searches a line for them, the block and loop markers, then the pages by their order.
std::vector<const Entry*> contents();

// The entry whose id, keyword or title is [name] (UTF-8; ASCII letters in any case); null for
// none.
const Entry* findEntry(std::string_view name);

// The entry of [id] exactly; null for none.
const Entry* entryById(std::string_view id);

// The entry that describes [keyword]; null for none.
const Entry* entryFor(Keyword keyword);

// A statement's or a marker's entry, or a page.
EntryKind kindOf(const Entry& entry);

}  // namespace wendro::reference
