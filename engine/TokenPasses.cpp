// Replacement passes over a line, with the leftmost occurrence of every
// token kept track of.
//
// The line is a linked list of characters, so a replacement costs the
// length of its value, not a copy of the rest of the line. Every character
// carries a label that grows from the start of the line to its end; a value
// takes labels between those of its neighbours, and when they are too close
// every label is given anew. Each token has a heap of the characters that
// start an occurrence of it, ordered by label: its top is the leftmost
// occurrence. An entry is checked when it reaches the top and dropped when
// the occurrence has gone, so replacements only add the occurrences that
// their value makes, inside it or with the character before it.
#include "engine/TokenPasses.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Failure.h"

namespace wendro {

void ExpansionBudget::replace(size_t length, size_t written) {
  if (length > kMaximumLineLength) throw Failure{failure::kOutOfMemory};
  m_longest = std::max(m_longest, length);
  spend(1 + written);
}

void ExpansionBudget::spend(size_t work) {
  m_work += work;
  if (m_work > kWorkPerCharacter * m_longest + kBaseWork) throw Failure{failure::kOutOfMemory};
}

namespace {

using Node = std::uint32_t;
using Label = std::uint64_t;

constexpr Node kHead = 0;
constexpr Node kTail = 1;
constexpr Label kLastLabel = std::numeric_limits<Label>::max();

class TrackedLine {
 public:
  TrackedLine(const Text& line, std::span<const TextView> tokens, ExpansionBudget& budget)
      : m_tokens(tokens), m_budget(budget), m_heaps(tokens.size()) {
    for (TextView token : tokens) {
      if (std::find(m_firsts.begin(), m_firsts.end(), token[0]) == m_firsts.end()) {
        m_firsts.push_back(token[0]);
      }
    }
    const size_t count = line.size() + 2;
    m_char.assign(count, u'\0');
    m_next.resize(count);
    m_previous.resize(count);
    m_label.resize(count);
    m_alive.assign(count, 1);
    for (size_t i = 0; i < line.size(); ++i) m_char[i + 2] = line[i];
    Node previous = kHead;
    for (Node node = 2; node < count; ++node) {
      link(previous, node);
      previous = node;
    }
    link(previous, kTail);
    m_size = line.size();
    giveLabels();
    trackAll();
  }

  // The first character of the leftmost occurrence of token [row], or kHead
  // when there is none.
  Node leftmost(int row) {
    std::vector<Entry>& heap = m_heaps[row];
    while (!heap.empty()) {
      const Entry top = heap.front();
      if (m_alive[top.node] && m_label[top.node] == top.label && tokenAt(top.node) == row) {
        return top.node;
      }
      std::pop_heap(heap.begin(), heap.end(), laterFirst);
      heap.pop_back();
      --m_entries;
    }
    return kHead;
  }

  // Replaces the occurrence that starts at [first] by [value].
  void replace(Node first, const Text& value) {
    m_budget.replace(m_size - 2 + value.size(), value.size());
    const Node second = m_next[first];
    const Node before = m_previous[first];
    const Node after = m_next[second];
    release(first);
    release(second);
    m_inserted.clear();
    Node previous = before;
    for (char16_t c : value) {
      const Node node = take(c);
      link(previous, node);
      m_inserted.push_back(node);
      previous = node;
    }
    link(previous, after);
    m_size = m_size - 2 + value.size();
    const Label gap = m_label[after] - m_label[before];
    if (gap <= value.size()) {
      m_budget.spend(m_size);
      giveLabels();
      trackAll();
      return;
    }
    const Label step = gap / (value.size() + 1);
    for (size_t k = 0; k < m_inserted.size(); ++k) {
      m_label[m_inserted[k]] = m_label[before] + step * (k + 1);
    }
    if (before != kHead) track(before);
    for (Node node : m_inserted) track(node);
    // Entries of occurrences that went without reaching the top are dropped
    // when they outnumber the line.
    if (m_entries > 2 * m_size + ExpansionBudget::kBaseWork) {
      m_budget.spend(m_size);
      trackAll();
    }
  }

  Text text() const {
    Text out;
    out.reserve(m_size);
    for (Node node = m_next[kHead]; node != kTail; node = m_next[node]) out.push_back(m_char[node]);
    return out;
  }

 private:
  struct Entry {
    Label label;
    Node node;
  };

  static bool laterFirst(const Entry& a, const Entry& b) { return a.label > b.label; }

  void link(Node from, Node to) {
    m_next[from] = to;
    m_previous[to] = from;
  }

  void release(Node node) {
    m_alive[node] = 0;
    m_free.push_back(node);
  }

  Node take(char16_t c) {
    Node node;
    if (!m_free.empty()) {
      node = m_free.back();
      m_free.pop_back();
    } else {
      node = static_cast<Node>(m_char.size());
      m_char.push_back(u'\0');
      m_next.push_back(kTail);
      m_previous.push_back(kHead);
      m_label.push_back(0);
      m_alive.push_back(0);
    }
    m_char[node] = c;
    m_alive[node] = 1;
    return node;
  }

  // The row of the token that starts at [node], or -1.
  int tokenAt(Node node) const {
    const char16_t first = m_char[node];
    if (std::find(m_firsts.begin(), m_firsts.end(), first) == m_firsts.end()) return -1;
    const Node next = m_next[node];
    if (next == kTail) return -1;
    const char16_t second = m_char[next];
    for (size_t row = 0; row < m_tokens.size(); ++row) {
      if (m_tokens[row][0] == first && m_tokens[row][1] == second) return static_cast<int>(row);
    }
    return -1;
  }

  void track(Node node) {
    const int row = tokenAt(node);
    if (row < 0) return;
    std::vector<Entry>& heap = m_heaps[row];
    heap.push_back({m_label[node], node});
    std::push_heap(heap.begin(), heap.end(), laterFirst);
    ++m_entries;
  }

  // Spreads the labels evenly over the line, from its start to its end.
  void giveLabels() {
    const Label spacing = (kLastLabel / 2) / (m_size + 1);
    m_label[kHead] = 0;
    Label label = 0;
    for (Node node = m_next[kHead]; node != kTail; node = m_next[node]) {
      label += spacing;
      m_label[node] = label;
    }
    m_label[kTail] = kLastLabel;
  }

  // Fills the heaps anew from the whole line, in order, so that every push
  // lands at the bottom of its heap.
  void trackAll() {
    for (std::vector<Entry>& heap : m_heaps) heap.clear();
    m_entries = 0;
    for (Node node = m_next[kHead]; node != kTail; node = m_next[node]) track(node);
  }

  std::span<const TextView> m_tokens;
  ExpansionBudget& m_budget;
  std::vector<char16_t> m_firsts;  // the characters that start a token
  std::vector<char16_t> m_char;
  std::vector<Node> m_next;
  std::vector<Node> m_previous;
  std::vector<Label> m_label;
  std::vector<std::uint8_t> m_alive;
  std::vector<Node> m_free;      // released nodes, to be taken again
  std::vector<Node> m_inserted;  // the nodes of the value just inserted
  std::vector<std::vector<Entry>> m_heaps;
  size_t m_size = 0;     // characters in the line
  size_t m_entries = 0;  // entries in all heaps
};

}  // namespace

void runTrackedPasses(Text& line, std::span<const TextView> tokens, const TokenValue& value,
                      ExpansionBudget& budget) {
  TrackedLine tracked(line, tokens, budget);
  for (bool replaced = true; replaced;) {
    replaced = false;
    for (size_t row = 0; row < tokens.size(); ++row) {
      const Node first = tracked.leftmost(static_cast<int>(row));
      if (first == kHead) continue;
      tracked.replace(first, value(static_cast<int>(row)));
      replaced = true;
    }
  }
  line = tracked.text();
}

}  // namespace wendro
