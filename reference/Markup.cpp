// The reference's markup: a body cut into blocks, a line cut into spans, placeholders resolved
// from the engine's tables.
#include "reference/Markup.h"

#include <algorithm>
#include <charconv>

#include "core/Failure.h"
#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "reference/EntryData.h"

namespace wendro::reference {
namespace {

constexpr TextView kHeading = u"## ";
constexpr TextView kItem = u"- ";
constexpr TextView kFence = u"```";
constexpr TextView kCodeMark = u"`";
constexpr TextView kLinkOpen = u"[[";
constexpr TextView kLinkClose = u"]]";
constexpr TextView kPlaceholderOpen = u"{{";
constexpr TextView kPlaceholderClose = u"}}";
constexpr TextView kFailure = u"failure ";

// Numbers that the engine reports with the fallback layout, having no message of their own.
constexpr int kNumbersWithoutMessage[] = {failure::kTypeMismatch, failure::kBadIndex,
                                          failure::kInvalidProperty, failure::kInvalidPicture};

bool startsWith(TextView text, TextView start) { return text.substr(0, start.size()) == start; }

// One piece of inline markup found at the start of a text.
struct Mark {
  SpanKind kind;   // Text for a placeholder
  TextView open;   // the mark that opens it
  TextView close;  // and the mark that closes it
};

constexpr Mark kMarks[] = {
    {SpanKind::Code, kCodeMark, kCodeMark},
    {SpanKind::Link, kLinkOpen, kLinkClose},
    {SpanKind::Text, kPlaceholderOpen, kPlaceholderClose},
};

// Calls [visit](mark, inside) for each piece of markup in [line] and [visit](nullptr, text)
// for the plain text between them. An opening mark without its closing one is plain text.
template <typename Visit>
void forEachPiece(TextView line, Visit visit) {
  size_t plain = 0;
  size_t at = 0;
  while (at < line.size()) {
    const Mark* found = nullptr;
    size_t end = TextView::npos;
    for (const Mark& mark : kMarks) {
      if (!startsWith(line.substr(at), mark.open)) continue;
      end = line.find(mark.close, at + mark.open.size());
      if (end != TextView::npos) found = &mark;
      break;
    }
    if (!found) {
      ++at;
      continue;
    }
    if (at > plain) visit(nullptr, line.substr(plain, at - plain));
    visit(found, line.substr(at + found->open.size(), end - at - found->open.size()));
    at = end + found->close.size();
    plain = at;
  }
  if (plain < line.size()) visit(nullptr, line.substr(plain));
}

// A link's id and its shown text ([[id]] or [[id|text]]).
struct LinkParts {
  std::string id;
  TextView text;
};

LinkParts linkParts(TextView inside) {
  const size_t bar = inside.find(u'|');
  if (bar == TextView::npos) return {toUtf8(inside), {}};
  return {toUtf8(inside.substr(0, bar)), inside.substr(bar + 1)};
}

}  // namespace

std::vector<Block> blocksOf(TextView body) {
  std::vector<Block> blocks;
  bool inCode = false;
  // A paragraph goes on with the next line; a heading or an item is one line.
  bool paragraphOpen = false;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find(u'\n', start);
    if (end == TextView::npos) end = body.size();
    const TextView line = body.substr(start, end - start);
    start = end + 1;
    if (line == kFence) {
      if (!inCode) blocks.push_back({BlockKind::Code, {}});
      inCode = !inCode;
      paragraphOpen = false;
    } else if (inCode) {
      blocks.back().lines.push_back(line);
    } else if (line.empty()) {
      paragraphOpen = false;
    } else if (startsWith(line, kHeading)) {
      blocks.push_back({BlockKind::Heading, {line.substr(kHeading.size())}});
      paragraphOpen = false;
    } else if (startsWith(line, kItem)) {
      blocks.push_back({BlockKind::Item, {line.substr(kItem.size())}});
      paragraphOpen = false;
    } else if (paragraphOpen) {
      blocks.back().lines.push_back(line);
    } else {
      blocks.push_back({BlockKind::Paragraph, {line}});
      paragraphOpen = true;
    }
  }
  return blocks;
}

std::optional<Text> failureText(int number) {
  if (const auto message = editorMessageText(number)) return Text(*message);
  if (std::ranges::find(kNumbersWithoutMessage, number) != std::end(kNumbersWithoutMessage)) {
    return numberText(static_cast<long>(number)) + Text(message::kFallbackTail);
  }
  return std::nullopt;
}

std::optional<Text> resolvePlaceholder(TextView inside) {
  if (startsWith(inside, kFailure)) {
    const std::string digits = toUtf8(inside.substr(kFailure.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return failureText(number);
  }
  const std::string name = toUtf8(inside);
  for (size_t i = 0; i < kNamedTextCount; ++i) {
    if (kNamedTexts[i].name == name) return Text(kNamedTexts[i].text);
  }
  return std::nullopt;
}

std::vector<Span> spansOf(TextView line) {
  std::vector<Span> spans;
  forEachPiece(line, [&](const Mark* mark, TextView inside) {
    if (!mark) {
      spans.push_back({SpanKind::Text, Text(inside), {}});
    } else if (mark->kind == SpanKind::Code) {
      spans.push_back({SpanKind::Code, Text(inside), {}});
    } else if (mark->kind == SpanKind::Link) {
      LinkParts link = linkParts(inside);
      Text shown(link.text);
      if (shown.empty()) {
        const Entry* target = entryById(link.id);
        shown = target ? Text(target->title) : fromUtf8(link.id);
      }
      spans.push_back({SpanKind::Link, std::move(shown), std::move(link.id)});
    } else {
      const std::optional<Text> text = resolvePlaceholder(inside);
      spans.push_back(
          {SpanKind::Text,
           text ? *text : Text(kPlaceholderOpen) + Text(inside) + Text(kPlaceholderClose),
           {}});
    }
  });
  return spans;
}

Text plainText(TextView line) {
  Text text;
  for (const Span& span : spansOf(line)) text += span.text;
  return text;
}

std::vector<Text> placeholdersIn(TextView line) {
  std::vector<Text> found;
  forEachPiece(line, [&](const Mark* mark, TextView inside) {
    if (mark && mark->open == kPlaceholderOpen) found.emplace_back(inside);
  });
  return found;
}

std::vector<std::string> linksIn(TextView line) {
  std::vector<std::string> found;
  forEachPiece(line, [&](const Mark* mark, TextView inside) {
    if (mark && mark->kind == SpanKind::Link) found.push_back(linkParts(inside).id);
  });
  return found;
}

}  // namespace wendro::reference
