// The handler skeleton shared by every command handler.
#include "engine/Skeleton.h"

#include "core/Failure.h"

namespace wendro {

// Prepares a statement's parameters in the shared run state: the written case is restored, the
// scratch reset, the line cut at brackets and commas, and placeholders turned back into
// characters. Cutting must come before unescaping, or a restored comma or bracket would be taken
// for a separator. Variable names map to slots, with 0 for no match, which storing rejects.
void ResetScratch(RunState& state) {
  for (int i = 1; i <= 4; ++i) state.ScratchPos[i] = 1;
  for (int i = 1; i <= 3; ++i) state.ParamText[i].clear();
}

void cutParameters(RunState& state, int count) {
  const TextView line = state.WorkLine;
  size_t start = line.find(u'(');
  start = start == TextView::npos ? 0 : start + 1;
  state.ScratchPos[1] = static_cast<std::int16_t>(start);
  // For "f(a,b)" and a count of 2, start is 2; the comma at 3 and the bracket at 5 give "a" and
  // "b", and ScratchPos 1 to 3 become 2, 4 and 6.
  for (int i = 1; i <= count; ++i) {
    const char16_t separator = i < count ? u',' : u')';
    const size_t end = line.find(separator, start);
    if (end == TextView::npos) throw Failure{failure::kParameter};
    state.ParamText[i].assign(line.substr(start, end - start));
    // With a count of 5 the last pass would need entry 6, which the array lacks.
    if (i + 1 <= kScratchSize) state.ScratchPos[i + 1] = static_cast<std::int16_t>(end + 1);
    start = end + 1;
  }
}

void takeTextParameters(RunState& state, int count) {
  RestoreCase(state);
  ResetScratch(state);
  cutParameters(state, count);
  for (int i = count; i >= 1; --i) Unescape(state.ParamText[i]);
}

void Unescape(Text& text) {
  if (text.find(u'\x12') == Text::npos) return;
  static constexpr char16_t kRestored[] = {u'(', u')', u',', u'$', u'%'};
  for (int kind = 0; kind < 5; ++kind) {
    const char16_t mark[] = {u'\x12', static_cast<char16_t>(u'0' + kind)};
    const TextView placeholder(mark, 2);
    size_t from = 0;
    for (int n = 0; n < 10; ++n) {
      const size_t at = text.find(placeholder, from);
      if (at == Text::npos) break;
      text.replace(at, 2, 1, kRestored[kind]);
      // The text before the restored character holds no placeholder of this
      // kind any more, so the next search may start there.
      from = at;
    }
  }
}

int VariableIndex(TextView name) {
  if (name.size() == 1 && name[0] >= u'a' && name[0] <= u'z') return name[0] - u'a' + 1;
  return 0;
}

void storeVariable(RunState& state, int slot, TextView value) {
  if (slot < 1 || slot > kVariableCount) throw Failure{failure::kBadVariable};
  state.Variables[slot].assign(value);
}

}  // namespace wendro
