// The replacement of a macro's name by its value in the whole program text.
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

}  // namespace wendro
