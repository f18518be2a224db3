// The macro pass: the replacement of each macro's name by its value in the whole program text.
//
// The text is rebuilt from the left: [out] is final, and the pending text,
// still to be searched before the unread rest of the text, is kept in
// reverse, so that taking from its start and putting a value before it are
// cheap. After each replacement the last characters of [out] that could
// begin an occurrence with the value go back before the value, so every
// search starts where the repeated search from the start of the text would
// first find something, and each step costs what it moves, not the length
// of the text.
#include "engine/MacroReplacement.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

namespace wendro {
namespace {

constexpr size_t npos = Text::npos;

// The first occurrence of [name] in the pending text (kept reversed in
// [reversed]) followed by [text] from [from]: its position in that joined
// text, or npos.
size_t firstOccurrence(const Text& reversed, const Text& reversedName, const Text& text,
                       size_t from, const Text& name) {
  const size_t pending = reversed.size();
  const size_t inPending = reversed.rfind(reversedName);
  if (inPending != npos) return pending - inPending - name.size();
  // One that starts in the last characters of the pending text and ends in
  // [text].
  const size_t tail = std::min(pending, name.size() - 1);
  Text bridge(reversed.rend() - static_cast<std::ptrdiff_t>(tail), reversed.rend());
  bridge.append(text, from, name.size() - 1);
  const size_t inBridge = bridge.find(name);
  if (inBridge != npos) return pending - tail + inBridge;
  const size_t inText = text.find(name, from);
  return inText == npos ? npos : pending + (inText - from);
}

}  // namespace

bool replaceMacro(Text& text, const Text& name, const Text& value, long& substitutions,
                  long maximumSubstitutions, size_t maximumLength) {
  const size_t n = name.size();
  const Text reversedName(name.rbegin(), name.rend());
  Text out;
  Text reversed;    // the pending text, last character first
  size_t from = 0;  // the text before it has been read
  for (;;) {
    const size_t at = firstOccurrence(reversed, reversedName, text, from, name);
    if (at == npos) break;
    const size_t pending = reversed.size();
    // What stands before the occurrence is final; the occurrence goes.
    const size_t before = std::min(at, pending);
    out.append(reversed.rbegin(), reversed.rbegin() + static_cast<std::ptrdiff_t>(before));
    if (at + n <= pending) {
      reversed.resize(pending - at - n);
    } else {
      if (at > pending) out.append(text, from, at - pending);
      from += at + n - pending;
      reversed.clear();
    }
    // The value, after the characters of [out] that may form the name with
    // it, comes before what was pending.
    const size_t back = std::min(out.size(), n - 1);
    reversed.append(value.rbegin(), value.rend());
    reversed.append(out.rbegin(), out.rbegin() + static_cast<std::ptrdiff_t>(back));
    out.resize(out.size() - back);
    if (++substitutions > maximumSubstitutions ||
        out.size() + reversed.size() + (text.size() - from) > maximumLength) {
      return false;
    }
  }
  out.append(reversed.rbegin(), reversed.rend());
  out.append(text, from);
  text = std::move(out);
  return true;
}

namespace {

// A declaration line: its place among the lines, the name and the value cut from it, and what
// is wrong with the line itself.
struct Declaration {
  size_t line = 0;
  Text name;
  Text value;
  MacroProblem problem = MacroProblem::None;
};

// Cuts the declaration of [line], whose "##" stands at [at]. NoData is found before the line is
// looked for in the text, the other problems after it has been taken out.
Declaration cutDeclaration(size_t index, const Text& line, size_t at) {
  Declaration d;
  d.line = index;
  if (line.size() < at + 3) {
    d.problem = MacroProblem::NoData;
    return d;
  }
  const Text declaration = line.substr(at + 3);
  const size_t blank = declaration.find(u' ');
  if (blank == npos) {
    d.problem = MacroProblem::NoBlank;
    return d;
  }
  d.name = declaration.substr(0, blank);
  d.value = declaration.substr(blank + 1);
  if (d.name.empty()) {
    d.problem = MacroProblem::NoName;
  } else if (d.value.find(d.name) != npos) {
    d.problem = MacroProblem::Self;
  }
  return d;
}

// The names of the declarations, and "##", found at every place of a text in one scan
// (Aho-Corasick).
class NameTable {
 public:
  // The owner of the pattern "##"; the names are owned by their declarations' numbers.
  static constexpr int kMarks = -1;

  NameTable() : m_nodes(1), m_rootChildren(0x10000, -1) {}

  void add(TextView pattern, int owner) {
    int node = 0;
    for (const char16_t c : pattern) {
      int next = child(node, c);
      if (next < 0) {
        next = static_cast<int>(m_nodes.size());
        const int depth = m_nodes[static_cast<size_t>(node)].depth + 1;
        m_nodes.push_back(Node{});
        m_nodes.back().depth = depth;
        if (node == 0) {
          m_rootChildren[c] = next;
        } else {
          m_children.emplace(key(node, c), next);
        }
        m_nodes[static_cast<size_t>(node)].edges.emplace_back(c, next);
      }
      node = next;
    }
    m_nodes[static_cast<size_t>(node)].owners.push_back(owner);
    m_longest = std::max(m_longest, pattern.size());
  }

  // Links each node to the longest proper suffix of its text that is a node too.
  void finish() {
    std::vector<int> queue{0};
    for (size_t at = 0; at < queue.size(); ++at) {
      const int node = queue[at];
      for (const auto& [c, next] : m_nodes[static_cast<size_t>(node)].edges) {
        const int fail = node == 0 ? 0 : step(m_nodes[static_cast<size_t>(node)].fail, c);
        const Node& f = m_nodes[static_cast<size_t>(fail)];
        Node& n = m_nodes[static_cast<size_t>(next)];
        n.fail = fail;
        n.output = f.owners.empty() ? f.output : fail;
        queue.push_back(next);
      }
    }
  }

  size_t longest() const { return m_longest; }

  // Calls [found](start, length, owner) for every occurrence of every pattern in [text], in
  // the order of their ends; stops, giving false, when [found] gives false.
  template <typename Found>
  bool scan(TextView text, Found found) const {
    int node = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      node = step(node, text[i]);
      const Node& reached = m_nodes[static_cast<size_t>(node)];
      for (int n = reached.owners.empty() ? reached.output : node; n > 0;
           n = m_nodes[static_cast<size_t>(n)].output) {
        const Node& matched = m_nodes[static_cast<size_t>(n)];
        const size_t length = static_cast<size_t>(matched.depth);
        for (const int owner : matched.owners) {
          if (!found(i + 1 - length, length, owner)) return false;
        }
      }
    }
    return true;
  }

 private:
  struct Node {
    int fail = 0;
    int output = -1;  // the next node down the suffix links that ends a pattern
    int depth = 0;
    std::vector<int> owners;
    std::vector<std::pair<char16_t, int>> edges;
  };

  static std::uint64_t key(int node, char16_t c) {
    return static_cast<std::uint64_t>(node) << 16 | c;
  }
  int child(int node, char16_t c) const {
    if (node == 0) return m_rootChildren[c];
    const auto found = m_children.find(key(node, c));
    return found == m_children.end() ? -1 : found->second;
  }
  int step(int node, char16_t c) const {
    for (;;) {
      const int next = child(node, c);
      if (next >= 0) return next;
      if (node == 0) return 0;
      node = m_nodes[static_cast<size_t>(node)].fail;
    }
  }

  std::vector<Node> m_nodes;
  std::vector<int> m_rootChildren;
  std::unordered_map<std::uint64_t, int> m_children;
  size_t m_longest = 0;
};

struct Occurrence {
  size_t start;
  size_t length;
  int owner;
};

// A name replaced by its value, at its place in the original text.
struct Pick {
  size_t start;
  size_t end;
  size_t macro;
};

// More occurrences than this are left to the replacement one declaration at a time, whose
// bounds end such texts early.
constexpr size_t kMostOccurrences = 1 << 20;

// The macro pass in one scan. Replacing the macros one by one, each replaces the occurrences
// of its name from the left, each that no earlier macro's replacement has taken a character
// of, unless replacements form new occurrences or change declaration lines still to be looked
// for: so the occurrences of all the names are found at once, taken macro by macro, and the
// text is rebuilt once. Where a value or the text around it could form a name, or a macro
// would change a line still to be looked for, the scan gives up (nothing) and the caller
// replaces the macros one by one.
class OneScan {
 public:
  OneScan(const Text& text, const std::vector<Text>& lines) : m_text(text), m_lines(lines) {}

  std::optional<MacroPassResult> run(long& substitutions, long maximumSubstitutions,
                                     size_t maximumLength, Text& replaced);

 private:
  bool findRegions();
  std::optional<size_t> regionOf(size_t start, size_t length) const;
  bool pickAll(long substitutions, long maximumSubstitutions, size_t maximumLength,
               std::optional<size_t>& runaway);
  bool nothingForms(std::optional<size_t> last) const;
  bool clusterFormsNothing(std::vector<size_t> cluster) const;
  Text context(size_t pick, const std::vector<bool>& inserted, bool before) const;
  TextView content(size_t pick, const std::vector<bool>& inserted) const;
  Text rebuilt() const;

  const Text& m_text;
  const std::vector<Text>& m_lines;
  std::vector<Declaration> m_declarations;
  size_t m_considered = 0;  // the declarations before the first one with a problem of its own
  std::vector<std::pair<size_t, size_t>> m_regions;  // each declaration's line in the text
  NameTable m_table;
  std::vector<Pick> m_picks;  // in the order of the text
};

std::optional<MacroPassResult> OneScan::run(long& substitutions, long maximumSubstitutions,
                                            size_t maximumLength, Text& replaced) {
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const size_t at = m_lines[i].find(u"##");
    if (at != npos) m_declarations.push_back(cutDeclaration(i, m_lines[i], at));
  }
  while (m_considered < m_declarations.size() &&
         m_declarations[m_considered].problem == MacroProblem::None) {
    ++m_considered;
  }
  if (!findRegions()) return std::nullopt;
  for (size_t d = 0; d < m_considered; ++d) {
    m_table.add(m_declarations[d].name, static_cast<int>(d));
  }
  m_table.add(u"##", NameTable::kMarks);
  m_table.finish();
  std::optional<size_t> runaway;
  if (!pickAll(substitutions, maximumSubstitutions, maximumLength, runaway)) return std::nullopt;
  if (!nothingForms(runaway)) return std::nullopt;
  if (runaway) return MacroPassResult{MacroProblem::Runaway, m_declarations[*runaway].line};
  if (m_considered < m_declarations.size()) {
    const Declaration& d = m_declarations[m_considered];
    return MacroPassResult{d.problem, d.line};
  }
  substitutions += static_cast<long>(m_picks.size());
  replaced = rebuilt();
  return MacroPassResult{};
}

// Each declaration's line in the text, where the store's lines stand in it: the text is cut
// as the store cuts it, and every declaration up to the first with a problem must be what the
// store gave back (a character that the code page cannot hold gives another line).
bool OneScan::findRegions() {
  const size_t checked = std::min(m_considered + 1, m_declarations.size());
  size_t start = 0;
  size_t index = 0;
  for (;;) {
    const size_t cr = m_text.find(u'\r', start);
    const size_t end = cr == npos ? m_text.size() : cr;
    const size_t next = m_regions.size();
    if (next < m_declarations.size() && m_declarations[next].line == index) {
      if (next < checked && TextView(m_text).substr(start, end - start) != m_lines[index]) {
        return false;
      }
      m_regions.emplace_back(start, end);
    }
    ++index;
    if (cr == npos) break;
    start = cr + 1;
    if (start < m_text.size() && m_text[start] == u'\n') ++start;
  }
  return m_regions.size() == m_declarations.size() && index == m_lines.size();
}

// The declaration whose line the text from [start] of [length] touches, if any.
std::optional<size_t> OneScan::regionOf(size_t start, size_t length) const {
  const auto after =
      std::upper_bound(m_regions.begin(), m_regions.end(), std::make_pair(start, npos));
  if (after != m_regions.begin() && std::prev(after)->second > start) {
    return static_cast<size_t>(std::prev(after) - m_regions.begin());
  }
  if (after != m_regions.end() && after->first < start + length) {
    return static_cast<size_t>(after - m_regions.begin());
  }
  return std::nullopt;
}

// Takes the occurrences macro by macro, each from the left, each that no replacement made
// before has taken a character of, and counts the replacements and the length as the
// replacement one by one counts them: [runaway] is the declaration whose replacement passes
// a bound, the last one taken. False where the one scan cannot stand for the replacement one
// by one.
bool OneScan::pickAll(long substitutions, long maximumSubstitutions, size_t maximumLength,
                      std::optional<size_t>& runaway) {
  std::vector<Occurrence> occurrences;
  if (!m_table.scan(m_text, [&](size_t start, size_t length, int owner) {
        occurrences.push_back({start, length, owner});
        return occurrences.size() <= kMostOccurrences;
      })) {
    return false;
  }
  std::vector<std::vector<size_t>> byMacro(m_considered);
  for (const Occurrence& o : occurrences) {
    const std::optional<size_t> region = regionOf(o.start, o.length);
    // Only the declarations' own marks stand in the text: a "##" elsewhere would be where a
    // declaration's line is looked for.
    if (o.owner == NameTable::kMarks) {
      if (!region) return false;
      continue;
    }
    const size_t macro = static_cast<size_t>(o.owner);
    if (region && *region <= macro) continue;  // that line is gone before this macro
    // A macro that changes a declaration's line before it is looked for.
    if (region && *region <= m_considered) return false;
    byMacro[macro].push_back(o.start);
  }
  std::map<size_t, size_t> taken;  // start -> end of every replaced name
  long long length = static_cast<long long>(m_text.size());
  long long count = substitutions;
  for (size_t macro = 0; macro < m_considered; ++macro) {
    const Declaration& d = m_declarations[macro];
    // The declaration's line becomes one CR first.
    length -= static_cast<long long>(m_regions[macro].second - m_regions[macro].first) - 1;
    std::vector<size_t>& starts = byMacro[macro];
    std::sort(starts.begin(), starts.end());
    long long replaced = 0;
    for (const size_t start : starts) {
      const size_t end = start + d.name.size();
      const auto after = taken.upper_bound(start);
      if (after != taken.begin() && std::prev(after)->second > start) continue;
      if (after != taken.end() && after->first < end) continue;
      taken.emplace(start, end);
      m_picks.push_back({start, end, macro});
      ++replaced;
    }
    if (replaced == 0) continue;
    const long long change =
        static_cast<long long>(d.value.size()) - static_cast<long long>(d.name.size());
    const long long longest = std::max(length + change, length + replaced * change);
    if (count + replaced > maximumSubstitutions ||
        longest > static_cast<long long>(maximumLength)) {
      runaway = macro;
      break;
    }
    length += replaced * change;
    count += replaced;
  }
  std::sort(m_picks.begin(), m_picks.end(),
            [](const Pick& a, const Pick& b) { return a.start < b.start; });
  return true;
}

// Whether no replacement, in the order the replacement one by one makes them, forms an
// occurrence that it would replace, or a "##" where lines are looked for: replacements
// farther apart than the longest pattern cannot form one together, so the text is taken in
// clusters of replacements nearer than that, each on its own.
bool OneScan::nothingForms(std::optional<size_t> last) const {
  const size_t reach = std::max<size_t>(m_table.longest(), 2) - 1;
  std::vector<size_t> cluster;
  for (size_t i = 0; i < m_picks.size(); ++i) {
    if (last && m_picks[i].macro > *last) continue;
    if (!cluster.empty() && m_picks[i].start >= m_picks[cluster.back()].end + reach) {
      if (!clusterFormsNothing(cluster)) return false;
      cluster.clear();
    }
    cluster.push_back(i);
  }
  return cluster.empty() || clusterFormsNothing(cluster);
}

bool OneScan::clusterFormsNothing(std::vector<size_t> cluster) const {
  std::stable_sort(cluster.begin(), cluster.end(),
                   [&](size_t a, size_t b) { return m_picks[a].macro < m_picks[b].macro; });
  std::vector<bool> inserted(m_picks.size(), false);
  for (const size_t pick : cluster) {
    inserted[pick] = true;
    const size_t macro = m_picks[pick].macro;
    const Text& value = m_declarations[macro].value;
    const Text before = context(pick, inserted, true);
    const Text window = before + value + context(pick, inserted, false);
    const size_t valueStart = before.size();
    const size_t valueEnd = valueStart + value.size();
    const bool formsNothing = m_table.scan(window, [&](size_t start, size_t length, int owner) {
      const size_t end = start + length;
      const bool inside = start >= valueStart && end <= valueEnd;
      const bool across =
          (start < valueStart && end > valueStart) || (start < valueEnd && end > valueEnd);
      if (!inside && !across) return true;
      if (owner == NameTable::kMarks) return false;
      const size_t other = static_cast<size_t>(owner);
      return inside ? other <= macro : other < macro;
    });
    if (!formsNothing) return false;
  }
  return true;
}

// What a pick stands for now: its value once inserted, else the name in the text.
TextView OneScan::content(size_t pick, const std::vector<bool>& inserted) const {
  const Pick& p = m_picks[pick];
  if (inserted[pick]) return m_declarations[p.macro].value;
  return TextView(m_text).substr(p.start, p.end - p.start);
}

// As many characters as a pattern can reach before (or after) the pick, as the text stands
// with the picks [inserted] so far.
Text OneScan::context(size_t pick, const std::vector<bool>& inserted, bool before) const {
  const size_t reach = std::max<size_t>(m_table.longest(), 2) - 1;
  Text taken;  // in reading order when after, reversed when before
  if (before) {
    size_t at = m_picks[pick].start;
    size_t other = pick;
    while (taken.size() < reach && at > 0) {
      if (other > 0 && m_picks[other - 1].end == at) {
        --other;
        const TextView part = content(other, inserted);
        for (size_t i = part.size(); i > 0 && taken.size() < reach; --i) taken += part[i - 1];
        at = m_picks[other].start;
      } else {
        const size_t floor = other > 0 ? m_picks[other - 1].end : 0;
        while (at > floor && taken.size() < reach) taken += m_text[--at];
      }
    }
    std::reverse(taken.begin(), taken.end());
  } else {
    size_t at = m_picks[pick].end;
    size_t other = pick;
    while (taken.size() < reach && at < m_text.size()) {
      if (other + 1 < m_picks.size() && m_picks[other + 1].start == at) {
        ++other;
        const TextView part = content(other, inserted);
        taken.append(part.substr(0, std::min(part.size(), reach - taken.size())));
        at = m_picks[other].end;
      } else {
        const size_t ceiling =
            other + 1 < m_picks.size() ? m_picks[other + 1].start : m_text.size();
        while (at < ceiling && taken.size() < reach) taken += m_text[at++];
      }
    }
  }
  return taken;
}

// The text with every declaration's line as one CR and every pick as its value.
Text OneScan::rebuilt() const {
  Text out;
  out.reserve(m_text.size());
  size_t at = 0;
  size_t region = 0;
  size_t pick = 0;
  while (region < m_regions.size() || pick < m_picks.size()) {
    const bool regionFirst =
        pick == m_picks.size() ||
        (region < m_regions.size() && m_regions[region].first < m_picks[pick].start);
    const size_t start = regionFirst ? m_regions[region].first : m_picks[pick].start;
    out.append(m_text, at, start - at);
    if (regionFirst) {
      out.push_back(u'\r');
      at = m_regions[region++].second;
    } else {
      out.append(m_declarations[m_picks[pick].macro].value);
      at = m_picks[pick++].end;
    }
  }
  out.append(m_text, at);
  return out;
}

}  // namespace

MacroPassResult replaceMacrosOneByOne(Text& text, const std::vector<Text>& lines,
                                      long& substitutions, long maximumSubstitutions,
                                      size_t maximumLength) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Text& line = lines[i];
    const size_t p = line.find(u"##");
    if (p == npos) continue;
    if (line.size() < p + 3) return {MacroProblem::NoData, i};
    const size_t at = text.find(line);
    if (at == npos) return {MacroProblem::Overlap, i};
    text.replace(at, line.size(), 1, u'\r');
    const Declaration d = cutDeclaration(i, line, p);
    if (d.problem != MacroProblem::None) return {d.problem, i};
    if (!replaceMacro(text, d.name, d.value, substitutions, maximumSubstitutions, maximumLength)) {
      return {MacroProblem::Runaway, i};
    }
  }
  return {};
}

MacroPassResult replaceAllMacros(Text& text, const std::vector<Text>& lines, long& substitutions,
                                 long maximumSubstitutions, size_t maximumLength) {
  // Without a declaration there is nothing to replace, nor a table of names to make.
  if (std::none_of(lines.begin(), lines.end(),
                   [](const Text& line) { return line.find(u"##") != npos; })) {
    return MacroPassResult{};
  }
  Text replaced;
  long counted = substitutions;
  if (const std::optional<MacroPassResult> result =
          OneScan(text, lines).run(counted, maximumSubstitutions, maximumLength, replaced)) {
    if (result->problem == MacroProblem::None) {
      text = std::move(replaced);
      substitutions = counted;
    }
    return *result;
  }
  return replaceMacrosOneByOne(text, lines, substitutions, maximumSubstitutions, maximumLength);
}

}  // namespace wendro
