// Fuzz target: the preprocessor over the fake host, on any program text.
#include "engine/Preprocessor.h"

#include <algorithm>
#include <cstdint>

#include "fake/FakeHost.h"
#include "fuzz/FuzzCheck.h"
#include "host/Cp932.h"

using namespace wendro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  testing::FakeHost fake;
  RunState state;
  ProgramStore store(fake.host);
  Preprocessor preprocessor(state, store, fake.dialogs);
  const Text text = decodeCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<Text> program = preprocessor.Preprocess(text);
  if (program) {
    // The final text starts with the empty first store line and is within
    // the bound on the program's length.
    FUZZ_CHECK(!program->empty() && (*program)[0] == u'\r');
    FUZZ_CHECK(program->size() <= kMaximumProgramLength + 2);
    FUZZ_CHECK(fake.dialogs.boxes.empty());
    // Every store line maps to a line of the text, or to none.
    const SourceMap& map = preprocessor.sourceMap();
    const auto storeLines =
        static_cast<size_t>(std::count(program->begin(), program->end(), u'\r'));
    const auto textLines = static_cast<int>(std::count(text.begin(), text.end(), u'\r')) + 1;
    FUZZ_CHECK(map.size() == storeLines + 1);
    for (int line = 1; line <= static_cast<int>(map.size()); ++line) {
      FUZZ_CHECK(map.fileLine(line) >= 0 && map.fileLine(line) <= textLines);
    }
  } else {
    // A refusal always says why.
    FUZZ_CHECK(fake.dialogs.boxes.size() == 1);
  }
  return 0;
}
