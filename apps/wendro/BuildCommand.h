// wendro build: a stand-alone program made from a program file at the terminal.
#pragma once

namespace wendro {

// Runs `wendro build [--out DIR] PROGRAM.prg` ([argv] from the program's name on); the exit
// status: 0 built, 1 not built, 2 unusable arguments or a program file that cannot be read.
int buildCommand(int argc, char** argv);

}  // namespace wendro
