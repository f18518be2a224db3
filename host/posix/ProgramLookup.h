// Finding the file of a program to start.
#pragma once

#include <string>

namespace wendro {

// The file that starts the program [name] (UTF-8, as the command line names
// it). A name with a separator ("\" or "/") is a path, matched with the
// letter-case rule; a bare name is looked for in the folders of PATH. A
// program that cannot be found throws 53; a file that is no program (a
// folder, no permission to run it) throws 75.
std::string findProgram(const std::string& name);

}  // namespace wendro
