// The one catch of a failure: a Failure, or an allocation that fails, as its failure number.
#pragma once

#include <new>
#include <stdexcept>
#include <utility>

#include "core/Failure.h"

namespace wendro {

// Runs [operation]; when it throws a Failure, or an allocation in it fails (7, as does a text
// asked to grow past what a string can hold: no statement may end the program), calls
// [onFailure] with the failure number. Nothing is caught on the way of an operation that
// succeeds, and the helper is always inlined, so that on the per-line path it costs what a
// try block written out in place costs: nothing.
template <typename Operation, typename OnFailure>
[[gnu::always_inline]] inline void catchFailure(Operation&& operation, OnFailure&& onFailure) {
  try {
    std::forward<Operation>(operation)();
  } catch (const Failure& caught) {
    std::forward<OnFailure>(onFailure)(caught.number);
  } catch (const std::bad_alloc&) {
    std::forward<OnFailure>(onFailure)(failure::kOutOfMemory);
  } catch (const std::length_error&) {
    std::forward<OnFailure>(onFailure)(failure::kOutOfMemory);
  }
}

}  // namespace wendro
