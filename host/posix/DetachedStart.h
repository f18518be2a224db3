// Starting a program that runs on its own, detached from this process.
#pragma once

#include <string>
#include <vector>

namespace wendro {

// Runs the file [program] with [arguments] (the first is the program's own
// name) in a session of its own, with only standard input, output and error
// inherited, and returns without waiting for it. The started program is not
// our child, so it never lingers as a zombie. Throws the failure of the
// start itself (the program could not be run); what the program does
// afterwards is never reported.
void startDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace wendro
