// What a tool of the system prints, for the programs that ask one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wendro {

// Runs [program] (an absolute path) with [arguments] (its name first), no input and its errors
// dropped, to its end; its standard output. Empty when it could not be started or was ended by
// a signal; [status] is its exit status otherwise.
std::optional<std::string> programOutput(const std::string& program,
                                         const std::vector<std::string>& arguments, int& status);

}  // namespace wendro
