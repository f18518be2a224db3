// Fuzz target: the preprocessor over the fake host, on any program text.
#include "engine/Preprocessor.h"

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
  const std::optional<Text> program = preprocessor.Preprocess(
      decodeCp932(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (program) {
    // The final text starts with the empty first store line and is within
    // the bound on the program's length.
    FUZZ_CHECK(!program->empty() && (*program)[0] == u'\r');
    FUZZ_CHECK(program->size() <= kMaximumProgramLength + 2);
    FUZZ_CHECK(fake.dialogs.boxes.empty());
  } else {
    // A refusal always says why.
    FUZZ_CHECK(fake.dialogs.boxes.size() == 1);
  }
  return 0;
}
