// The failure number an operation throws, for tests of host operations.
#pragma once

#include "core/Failure.h"

namespace wendro::testing_support {

// The failure number that [operation] throws, or 0 when it throws none.
template <typename Operation>
int failureOf(Operation operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure.number;
  }
  return 0;
}

}  // namespace wendro::testing_support
