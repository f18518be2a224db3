// Fuzz target: the macro pass in one scan against the macros replaced one by one, on any
// program text, with bounds small enough for inputs to reach them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/MacroReplacement.h"
#include "fuzz/FuzzCheck.h"
#include "host/Cp932.h"
#include "host/posix/PosixFileSystem.h"

using namespace wendro;

namespace {

// The lines of [text] as the program store gives them back.
std::vector<Text> storeLines(const Text& text) { return splitStoreLines(text + u"\r\n"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses the bounds.
  const long most = 1 + data[0] % 64;
  const size_t longest = 64 + data[0] * 16;
  const Text text =
      decodeCp932(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const std::vector<Text> lines = storeLines(text);
  Text oneScan = text;
  Text oneByOne = text;
  long scanned = 0;
  long replaced = 0;
  const MacroPassResult fast = replaceAllMacros(oneScan, lines, scanned, most, longest);
  const MacroPassResult slow = replaceMacrosOneByOne(oneByOne, lines, replaced, most, longest);
  FUZZ_CHECK(fast.problem == slow.problem);
  if (slow.problem != MacroProblem::None) {
    FUZZ_CHECK(fast.line == slow.line);
  } else {
    FUZZ_CHECK(oneScan == oneByOne);
    FUZZ_CHECK(scanned == replaced);
  }
  return 0;
}
