// Fuzz target: line expansion. A line expands the same whether it is short
// enough to be searched token by token or long enough for its tokens to be
// kept track of; both keep the length bound.
#include <cstdint>
#include <string_view>

#include "core/Failure.h"
#include "engine/Expander.h"
#include "fake/FakeHost.h"
#include "fuzz/FuzzCheck.h"

using namespace wendro;

namespace {

// Cuts the input at NUL bytes into the texts of a, b, c, the command line,
// the current folder and the line, as UTF-8.
std::vector<Text> pieces(std::string_view bytes) {
  std::vector<Text> out;
  while (out.size() < 5) {
    const size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) break;
    out.push_back(fromUtf8(bytes.substr(0, nul)));
    bytes.remove_prefix(nul + 1);
  }
  out.resize(5);
  out.push_back(fromUtf8(bytes));
  return out;
}

// Expands [line]: the failure number, and the text in [result].
int expand(RunState& state, Host& host, const Text& line, Text& result) {
  state.WorkLine = line;
  try {
    ExpandLine(state, host);
  } catch (const Failure& f) {
    return f.number;
  }
  result = state.WorkLine;
  FUZZ_CHECK(result.size() <= kMaximumLineLength);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::vector<Text> parts =
      pieces(std::string_view(reinterpret_cast<const char*>(data), size));
  const Text& line = parts[5];
  if (line.size() > kShortLine) return 0;
  testing::FakeHost fake;
  RunState state;
  for (int slot = 1; slot <= 3; ++slot) state.Variables[slot] = parts[slot - 1];
  state.CommandLineText = parts[3];
  fake.files.currentFolder = parts[4];
  const std::deque<float> draws = {0.25f, 0.5f, 0.75f, 0.0f, 0.125f};
  fake.clock.randoms = draws;
  Text direct;
  const int directFailure = expand(state, fake.host, line, direct);
  // The same line behind text that holds no token, long enough to be
  // expanded by keeping track of its tokens.
  const Text padding(kShortLine + 1, u'.');
  fake.clock.randoms = draws;
  Text tracked;
  const int trackedFailure = expand(state, fake.host, padding + line, tracked);
  // A budget that grows with the line may let the longer one finish where
  // the shorter ran out; otherwise both agree.
  if (directFailure == failure::kOutOfMemory && trackedFailure != directFailure) return 0;
  FUZZ_CHECK(trackedFailure == directFailure);
  if (directFailure == 0) FUZZ_CHECK(tracked == padding + direct);
  return 0;
}
