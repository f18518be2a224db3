// The language reference: an entry for every keyword, links and placeholders that resolve,
// lookup by name, the order of the contents, and the two renderings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ErrorReporter.h"
#include "engine/Keyword.h"
#include "engine/Messages.h"
#include "reference/Markup.h"
#include "reference/Reference.h"
#include "reference/Rendering.h"
#include "reference/Sections.h"

namespace wendro::reference {
namespace {

bool contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

// Every line of inline markup of [entry]: its summary, the prose of its body, its failure notes.
std::vector<TextView> proseOf(const Entry& entry) {
  // The views do not own their text, so the entry must outlive the returned lines.
  std::vector<TextView> lines{entry.summary};
  for (const Block& block : blocksOf(entry.body)) {
    // Code is shown as it stands, so brackets or braces in it are neither links nor placeholders.
    if (block.kind != BlockKind::Code)
      lines.insert(lines.end(), block.lines.begin(), block.lines.end());
  }
  for (const FailureNote& note : entry.failures) lines.push_back(note.when);
  return lines;
}

TEST(ReferenceTest, EveryKeywordOfTheEngineHasOneEntry) {
  // Goes from the engine's table to the entries; the next test goes the other way. Together they
  // catch a keyword added, removed or renamed on one side.
  for (const KeywordRow& row : kKeywords) {
    const Entry* entry = entryFor(row.keyword);
    ASSERT_NE(entry, nullptr) << toUtf8(row.text);
    // The kind follows from the enum's order: values below kStatementCount are statements and the
    // rest are markers. A keyword put on the wrong side of that bound fails here.
    EXPECT_EQ(kindOf(*entry), static_cast<int>(row.keyword) < kStatementCount ? EntryKind::Statement
                                                                              : EntryKind::Marker)
        << entry->id;
  }
}

TEST(ReferenceTest, EntriesNameOnlyTheEngineKeywords) {
  for (const Entry& entry : entries()) {
    for (const TextView keyword : entry.keywords) {
      const bool known = std::ranges::any_of(
          kKeywords, [&](const KeywordRow& row) { return row.text == keyword; });
      EXPECT_TRUE(known) << entry.id << ": " << toUtf8(keyword);
    }
  }
}

TEST(ReferenceTest, StatementsHaveFormsAndEveryStatementAndMarkerAnExample) {
  for (const Entry& entry : entries()) {
    // Pages are left out of all the checks below, the one for a summary included.
    if (kindOf(entry) == EntryKind::Page) continue;
    EXPECT_FALSE(entry.example.empty()) << entry.id;
    if (kindOf(entry) == EntryKind::Statement) {
      EXPECT_FALSE(entry.forms.empty()) << entry.id;
    }
    EXPECT_FALSE(entry.summary.empty()) << entry.id;
  }
}

TEST(ReferenceTest, EveryLinkNamesAnEntry) {
  // Links come from an entry's own list and from the markup in its prose. They are gathered as
  // pairs first, so that a failure can name both ends.
  std::vector<std::pair<std::string, std::string>> links;  // from, to
  for (const Entry& entry : entries()) {
    for (const std::string_view link : entry.links) links.emplace_back(entry.id, link);
    for (const TextView line : proseOf(entry)) {
      for (const std::string& link : linksIn(line)) links.emplace_back(entry.id, link);
    }
  }
  // This text belongs to no entry, so its links have an empty source.
  for (const std::string& link : linksIn(section::kBuiltExample)) links.emplace_back("", link);
  // Guards against a pass with nothing checked: if linksIn or the lists gave too little, the loop
  // below would have few links to test or none.
  EXPECT_GT(links.size(), entries().size());
  for (const auto& [from, to] : links) EXPECT_NE(entryById(to), nullptr) << from << " -> " << to;
}

TEST(ReferenceTest, EveryPlaceholderAndFailureResolves) {
  size_t placeholders = 0;
  for (const Entry& entry : entries()) {
    for (const TextView line : proseOf(entry)) {
      for (const Text& inside : placeholdersIn(line)) {
        ++placeholders;
        EXPECT_TRUE(resolvePlaceholder(inside).has_value()) << entry.id << ": " << toUtf8(inside);
      }
    }
    for (const FailureNote& note : entry.failures) {
      EXPECT_TRUE(failureText(note.number).has_value()) << entry.id << ": " << note.number;
    }
  }
  // Without this count the test would also pass if placeholdersIn found nothing.
  EXPECT_GT(placeholders, 0u);
}

TEST(ReferenceTest, FailuresAreShownWithTheEngineMessages) {
  EXPECT_EQ(failureText(53), Text(*editorMessageText(53)));
  // A number without a message of its own is shown as the fallback shows it.
  EXPECT_EQ(failureText(13), u" 13" + Text(message::kFallbackTail));
  // The fallback does not cover every number: an unknown one gives no text, which is what lets the
  // test above catch a mistyped failure number.
  EXPECT_EQ(failureText(12345), std::nullopt);
  EXPECT_EQ(resolvePlaceholder(u"failure 990"), Text(*editorMessageText(990)));
  EXPECT_EQ(resolvePlaceholder(u"failure x"), std::nullopt);
  EXPECT_EQ(resolvePlaceholder(u"message kNoSuchText"), std::nullopt);
}

TEST(ReferenceTest, EntriesAreFoundByIdKeywordAndTitle) {
  struct Case {
    std::string_view name;
    std::string_view id;  // empty: no entry
  };
  // Case is ignored, as DrwLine and /END show. The id and the keyword both work where they differ,
  // as with if and if/. A name has to match as a whole, so drwline( finds nothing.
  const Case cases[] = {
      {"drwline", "drwline"}, {"DrwLine", "drwline"},
      {"if/", "if"},          {"if", "if"},
      {"=", "assign"},        {"/", "divide"},
      {"/back", "back"},      {"/END", "end"},
      {"!reboot", "reboot"},  {"expansion", "expansion"},
      {"nothing", ""},        {"", ""},
      {"drwline(", ""},
  };
  for (const Case& c : cases) {
    const Entry* entry = findEntry(c.name);
    if (c.id.empty()) {
      EXPECT_EQ(entry, nullptr) << c.name;
    } else {
      ASSERT_NE(entry, nullptr) << c.name;
      EXPECT_EQ(entry->id, c.id) << c.name;
    }
  }
  // A page is found by its title too.
  const Entry* page = entryById("expansion");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(findEntry(toUtf8(page->title)), page);
}

TEST(ReferenceTest, ContentsFollowTheDispatchOrderThenMarkersThenPages) {
  const std::vector<const Entry*> listed = contents();
  ASSERT_EQ(listed.size(), entries().size());
  // With the sizes equal, a set as large as the list means that no entry is listed twice, and so
  // that none is left out.
  EXPECT_EQ(std::set<const Entry*>(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_EQ(listed.front(), entryFor(Keyword::Drwline));
  EXPECT_EQ(listed[kStatementCount - 1], entryFor(Keyword::Divide));
  EXPECT_EQ(listed[kStatementCount], entryFor(Keyword::Back));
  // Kinds are compared as numbers, so the enumerators of EntryKind must stand in the order of the
  // contents: statements, markers, pages.
  int previousKind = 0;
  int previousOrder = 0;
  for (const Entry* entry : listed) {
    const int kind = static_cast<int>(kindOf(*entry));
    EXPECT_GE(kind, previousKind) << entry->id;
    if (kindOf(*entry) == EntryKind::Page) {
      // The first page follows an entry of another kind, so its order is compared with nothing.
      // Later pages may share an order but not go below the one before.
      if (kind == previousKind) {
        EXPECT_GE(entry->order, previousOrder) << entry->id;
      }
      previousOrder = entry->order;
    }
    previousKind = kind;
  }
}

TEST(ReferenceTest, MarkupIsCutIntoBlocksAndSpans) {
  // Lines next to each other join into one paragraph until an empty line, while each item is a
  // block of its own. Inside the fence the empty line and the backticks are kept. The last
  // paragraph has no line end after it.
  const std::vector<Block> blocks =
      blocksOf(u"one\ntwo\n\n## head\n- a\n- b\n```\nx `y`\n\n```\nlast");
  ASSERT_EQ(blocks.size(), 6u);
  EXPECT_EQ(blocks[0].kind, BlockKind::Paragraph);
  EXPECT_EQ(blocks[0].lines, (std::vector<TextView>{u"one", u"two"}));
  EXPECT_EQ(blocks[1].kind, BlockKind::Heading);
  EXPECT_EQ(blocks[1].lines, (std::vector<TextView>{u"head"}));
  EXPECT_EQ(blocks[2].kind, BlockKind::Item);
  EXPECT_EQ(blocks[3].kind, BlockKind::Item);
  EXPECT_EQ(blocks[4].kind, BlockKind::Code);
  EXPECT_EQ(blocks[4].lines, (std::vector<TextView>{u"x `y`", u""}));
  EXPECT_EQ(blocks[5].lines, (std::vector<TextView>{u"last"}));

  // The text between the marked parts counts as spans too: "a ", the code, a space, the first
  // link, a space, the second link, a space, the message and the rest make nine. Braces inside
  // backticks stay as typed, a link without a label shows its target, and an unclosed [[ is plain
  // text.
  const std::vector<Span> spans = spansOf(u"a `b{{x}}` [[drwbox]] [[go|loop]] {{failure 11}} [[x");
  ASSERT_EQ(spans.size(), 9u);
  EXPECT_EQ(spans[1].kind, SpanKind::Code);
  EXPECT_EQ(spans[1].text, u"b{{x}}");
  EXPECT_EQ(spans[3].kind, SpanKind::Link);
  EXPECT_EQ(spans[3].target, "drwbox");
  EXPECT_EQ(spans[3].text, u"drwbox");
  EXPECT_EQ(spans[5].target, "go");
  EXPECT_EQ(spans[5].text, u"loop");
  EXPECT_EQ(spans[7].text, Text(*editorMessageText(11)));
  EXPECT_EQ(spans[8].text, u" [[x");
  // The placeholder in backticks is skipped, and the other comes back as the words between its
  // braces, not as the message they stand for.
  EXPECT_EQ(placeholdersIn(u"`{{failure 5}}` {{message kNoGo}}"),
            (std::vector<Text>{u"message kNoGo"}));
}

TEST(ReferenceTest, PlainTextKeepsWhatTheSpansShow) {
  EXPECT_EQ(plainText(u"a `b` [[drwbox]], [[go|loop]] {{failure 11}}"),
            u"a b drwbox, loop " + Text(*editorMessageText(11)));
  EXPECT_EQ(plainText(u""), u"");
}

TEST(ReferenceTest, TerminalTextShowsEverySectionWithTheMessagesResolved) {
  const Entry* entry = entryFor(Keyword::Drwline);
  ASSERT_NE(entry, nullptr);
  const Text text = terminalText(*entry);
  EXPECT_TRUE(contains(text, u"drwline(x1,y1,x2,y2,c)"));
  // Looks for the first line alone, so the layout between the lines of an example does not matter.
  // For an example of one line find gives npos, and substr then takes the whole text.
  EXPECT_TRUE(contains(text, entry->example.substr(0, entry->example.find(u'\n'))));
  EXPECT_TRUE(contains(text, u"13 「 13 error」"));
  EXPECT_TRUE(contains(text, Text(*editorMessageText(5))));
  EXPECT_TRUE(contains(text, section::kLinks));
  for (const Entry& each : entries()) {
    const Text shown = terminalText(each);
    // Searches the whole rendering, code included, so an example that contains these characters
    // itself would fail here as well.
    EXPECT_FALSE(contains(shown, u"{{") || contains(shown, u"[[")) << each.id;
    EXPECT_FALSE(contains(shown, u"`")) << each.id;
  }
  const Text listed = contentsText();
  for (const Entry* each : contents()) EXPECT_TRUE(contains(listed, each->title)) << each->id;
}

TEST(ReferenceTest, ContentsHtmlLinksEveryEntryUnderItsKind) {
  const Text html = contentsHtml();
  // Each link must stand further on than the one before, which ties the order of the HTML to
  // contents().
  size_t previous = 0;
  for (const Entry* each : contents()) {
    // The closing quote is part of the search, so an id does not match a longer one that begins
    // with it.
    const size_t at = html.find(u"<a href=\"wendro-help:" + fromUtf8(each->id) + u"\">");
    ASSERT_NE(at, TextView::npos) << each->id;
    EXPECT_GT(at, previous) << each->id;
    previous = at;
  }
  // Each heading is checked from both sides: markers must come after the drwline link and before
  // the back link, pages after back and before syntax. A missing heading gives npos, the largest
  // size_t, and fails the comparison that it comes first.
  const size_t statements = html.find(section::kStatements);
  const size_t markers = html.find(section::kMarkers);
  const size_t pages = html.find(section::kPages);
  EXPECT_LT(statements, html.find(u"wendro-help:drwline"));
  EXPECT_LT(markers, html.find(u"wendro-help:back\""));
  EXPECT_GT(markers, html.find(u"wendro-help:drwline"));
  EXPECT_LT(pages, html.find(u"wendro-help:syntax"));
  EXPECT_GT(pages, html.find(u"wendro-help:back\""));
  EXPECT_FALSE(contains(html, u"[[") || contains(html, u"{{"));
}

TEST(ReferenceTest, HtmlEscapesTextAndLinksEntries) {
  const Entry* entry = entryFor(Keyword::If);
  ASSERT_NE(entry, nullptr);
  const Text html = entryHtml(*entry);
  EXPECT_TRUE(contains(html, u"<h1>if/</h1>"));
  // The if/ entry has a < in its text, which must reach the page escaped and not as the start of a
  // tag.
  EXPECT_TRUE(contains(html, u"&lt;"));
  EXPECT_TRUE(contains(html, u"<a href=\"wendro-help:conditions\">"));
  EXPECT_FALSE(contains(html, u"{{") || contains(html, u"[["));
  EXPECT_TRUE(contains(html, u"<pre>"));
}

}  // namespace
}  // namespace wendro::reference
