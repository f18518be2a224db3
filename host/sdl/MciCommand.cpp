// Reading media control command strings and carrying them out on one piece.
#include "host/sdl/MciCommand.h"

#include <array>
#include <vector>

namespace wendro {
namespace {

// A word of the fixed commands that stands for the alias.
constexpr TextView kAliasWord = u"*";

// The commands other than open: their verb and the words that must follow.
struct FixedCommand {
  TextView verb;
  MciVerb action;
  std::array<TextView, 3> tail;
  std::size_t tailCount;
};

constexpr FixedCommand kFixedCommands[] = {
    {u"seek", MciVerb::SeekToStart, {kAliasWord, u"to", u"start"}, 3},
    {u"play", MciVerb::Play, {kAliasWord}, 1},
    {u"close", MciVerb::Close, {kAliasWord}, 1},
};

Text lowerAscii(TextView word) {
  Text lower(word);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

// Splits [command] at blanks; a word in double quotes keeps its blanks and
// loses its quotes. Nothing when a quote is not closed or a closing quote
// runs into the next word.
std::optional<std::vector<Text>> splitWords(TextView command) {
  std::vector<Text> words;
  std::size_t at = 0;
  while (at < command.size()) {
    if (command[at] == u' ') {
      ++at;
      continue;
    }
    if (command[at] == u'"') {
      const std::size_t close = command.find(u'"', at + 1);
      if (close == TextView::npos) return std::nullopt;
      if (close + 1 < command.size() && command[close + 1] != u' ') return std::nullopt;
      words.emplace_back(command.substr(at + 1, close - at - 1));
      at = close + 1;
      continue;
    }
    std::size_t end = command.find(u' ', at);
    if (end == TextView::npos) end = command.size();
    words.emplace_back(command.substr(at, end - at));
    at = end;
  }
  return words;
}

// OPEN <element> followed by TYPE and ALIAS pairs, each at most once.
std::optional<MciCommand> readOpen(const std::vector<Text>& words) {
  if (words.size() < 2 || words.size() % 2 != 0) return std::nullopt;
  MciCommand command{MciVerb::Open, {}, words[1]};
  bool typed = false;
  bool aliased = false;
  for (std::size_t at = 2; at < words.size(); at += 2) {
    const Text keyword = lowerAscii(words[at]);
    // The type names a device; the player here chooses it from the file.
    if (keyword == u"type" && !typed) {
      typed = true;
    } else if (keyword == u"alias" && !aliased && !words[at + 1].empty()) {
      aliased = true;
      command.alias = lowerAscii(words[at + 1]);
    } else {
      return std::nullopt;
    }
  }
  if (!aliased) return std::nullopt;
  return command;
}

std::optional<MciCommand> readFixed(const FixedCommand& pattern, const std::vector<Text>& words) {
  if (words.size() != pattern.tailCount + 1) return std::nullopt;
  MciCommand command{pattern.action, {}, {}};
  for (std::size_t at = 0; at < pattern.tailCount; ++at) {
    const Text word = lowerAscii(words[at + 1]);
    if (pattern.tail[at] == kAliasWord) {
      if (word.empty()) return std::nullopt;
      command.alias = word;
    } else if (word != pattern.tail[at]) {
      return std::nullopt;
    }
  }
  return command;
}

}  // namespace

std::optional<MciCommand> parseMciCommand(TextView command) {
  const std::optional<std::vector<Text>> words = splitWords(command);
  if (!words || words->empty()) return std::nullopt;
  const Text verb = lowerAscii(words->front());
  if (verb == u"open") return readOpen(*words);
  for (const FixedCommand& pattern : kFixedCommands) {
    if (verb == pattern.verb) return readFixed(pattern, *words);
  }
  return std::nullopt;
}

void MciInterpreter::send(TextView text) {
  const std::optional<MciCommand> command = parseMciCommand(text);
  if (!command) return;
  if (command->verb == MciVerb::Open) {
    // One piece at a time: an alias in use is taken.
    if (m_alias || !m_player.load(command->element)) return;
    m_alias = command->alias;
    m_atStart = true;
    return;
  }
  if (command->alias != m_alias) return;
  switch (command->verb) {
    case MciVerb::SeekToStart:
      m_player.stop();
      m_atStart = true;
      break;
    case MciVerb::Play:
      // A piece that has played to its end stays there until it is rewound.
      if (m_atStart) m_player.playFromStart();
      m_atStart = false;
      break;
    case MciVerb::Close:
      m_player.unload();
      m_alias.reset();
      break;
    case MciVerb::Open:
      break;
  }
}

}  // namespace wendro
