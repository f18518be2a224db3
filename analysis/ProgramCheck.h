// The check of a program: what a run and a build would make of its lines that its author may
// not have meant.
#pragma once

#include <vector>

#include "host/FileSystem.h"

namespace wendro {

struct Finding {
  int line;   // the line of the program file, 1-based; 0 when none is known
  Text text;  // what was found (analysis/CheckMessages.h), or a preprocessor message as shown
  bool operator==(const Finding&) const = default;
};

// The findings of [editorText] (CR LF lines, as a program file is read), in the order of their
// lines. The program is preprocessed as a run preprocesses it, over the program store of
// [storeFiles], with the messages taken instead of shown: a message is the one finding. Else
// every line of the final store is taken as the run takes it, and as a built program would.
// Besides, each line holding a character that the code page of the store cannot hold is one
// finding (host/ProgramFile.h), among the others in line order.
std::vector<Finding> checkProgram(const Text& editorText, FileSystem& storeFiles);

}  // namespace wendro
