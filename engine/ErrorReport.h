// The failure numbers that have messages of their own.
#pragma once

#include <optional>

#include "host/Text.h"

namespace wendro {

// The message of failure [number], when it has one.
std::optional<TextView> failureMessage(int number);

}  // namespace wendro
