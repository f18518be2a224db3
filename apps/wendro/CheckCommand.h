// wendro check: the findings of a program on the terminal.
#pragma once

namespace wendro {

// wendro check PROGRAM.prg: prints each finding as PROGRAM.prg:LINE: warning: TEXT in UTF-8;
// 1 when there are findings, 0 when there are none, 2 for unusable arguments or a file that
// cannot be read.
int checkCommand(int argc, char** argv);

}  // namespace wendro
