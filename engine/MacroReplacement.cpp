// The replacement of a macro's name by its value in the whole program text.
//
// The text is rebuilt from the left: [out] is final, [pending] holds what is
// still to be searched before the unread rest of the text. After each
// replacement the last characters of [out] that could begin an occurrence
// with the value go back to [pending] with the value, so every search starts
// where the repeated search from the start of the text would first find
// something.
#include "engine/MacroReplacement.h"

#include <algorithm>

namespace wendro {
namespace {

constexpr size_t npos = Text::npos;

// The first occurrence of [name] in [pending] followed by [text] from
// [from]: its position in that joined text, or npos.
size_t firstOccurrence(const Text& pending, const Text& text, size_t from, const Text& name) {
  const size_t inPending = pending.find(name);
  if (inPending != npos) return inPending;
  // One that starts in the last characters of [pending] and ends in [text].
  const size_t reach = name.size() - 1;
  const size_t bridgeStart = pending.size() - std::min(pending.size(), reach);
  const Text bridge = pending.substr(bridgeStart) + text.substr(from, reach);
  const size_t inBridge = bridge.find(name);
  if (inBridge != npos) return bridgeStart + inBridge;
  const size_t inText = text.find(name, from);
  return inText == npos ? npos : pending.size() + (inText - from);
}

}  // namespace

bool replaceMacro(Text& text, const Text& name, const Text& value, long& substitutions,
                  long maximumSubstitutions, size_t maximumLength) {
  const size_t reach = name.size() - 1;
  Text out;
  Text pending;
  size_t from = 0;  // the text before it has been read
  for (;;) {
    const size_t at = firstOccurrence(pending, text, from, name);
    if (at == npos) break;
    // The occurrence, and all before it, moves into [pending].
    if (at + name.size() > pending.size()) {
      const size_t taken = at + name.size() - pending.size();
      pending.append(text, from, taken);
      from += taken;
    }
    out.append(pending, 0, at);
    const size_t back = std::min(out.size(), reach);
    pending = out.substr(out.size() - back) + value + pending.substr(at + name.size());
    out.resize(out.size() - back);
    if (++substitutions > maximumSubstitutions ||
        out.size() + pending.size() + (text.size() - from) > maximumLength) {
      return false;
    }
  }
  out += pending;
  out.append(text, from);
  text = std::move(out);
  return true;
}

}  // namespace wendro
