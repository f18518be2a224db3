// The one catch of a failure: what it takes as which number, and what it lets pass.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/CatchFailure.h"

namespace wendro {
namespace {

template <typename Operation>
std::optional<int> numberOf(Operation operation) {
  std::optional<int> number;
  catchFailure(operation, [&](int caught) { number = caught; });
  return number;
}

TEST(CatchFailure, TakesFailuresAndMemoryThatCannotBeHadAsTheirNumbers) {
  EXPECT_EQ(numberOf([] {}), std::nullopt);
  EXPECT_EQ(numberOf([] { throw Failure{failure::kFileNotFound}; }), failure::kFileNotFound);
  EXPECT_EQ(numberOf([] { throw std::bad_alloc(); }), failure::kOutOfMemory);
  // A text asked to grow past what a string can hold is memory that cannot be had.
  EXPECT_EQ(numberOf([] {
              std::u16string text;
              text.reserve(text.max_size() + 1);
            }),
            failure::kOutOfMemory);
  // Anything else is no failure of a statement and goes on to whoever can say what it is.
  EXPECT_THROW(numberOf([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace
}  // namespace wendro
