// wendro help: the language reference on the terminal.
#pragma once

namespace wendro {

// Runs `wendro help [NAME]` ([argv] from the program's name on): the contents, or the entry of
// the statement or page NAME, in UTF-8 on standard output. The exit status: 0 shown, 2 an
// unknown name or unusable arguments, with a message on standard error.
int helpCommand(int argc, char** argv);

}  // namespace wendro
