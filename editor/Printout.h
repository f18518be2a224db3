// Printing the program text: on the default printer, or into a PDF file when there is none.
#pragma once

#include <QPrinter>

#include "core/Text.h"
#include "host/Dialogs.h"
#include "host/FileDialogs.h"

namespace wendro {

// Prints [text] (CR LF lines) as one document on [printer], in the printer's own font, a
// page after another. False when the printer could not be used.
bool printText(const Text& text, QPrinter& printer);

// Print: the whole text to the default printer. Without a printer, says so and offers to
// save the printout as a PDF file, asked for with the save dialog.
void PrintProgram(const Text& text, Dialogs& dialogs, FileDialogs& fileDialogs);

}  // namespace wendro
