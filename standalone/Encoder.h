// EncodeProgram: a program turned into the encoded text of a built program.
#pragma once

#include <optional>

#include "core/Text.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"

namespace wendro {

// Appends [text] to [out] with every character of the character list replaced by its code.
// One scan: no code holds a character of the list, so nothing needs replacing twice.
void appendSubstituted(Text& out, TextView text);

// The encoded text of [lines], the builder's preprocessed program (each line after a CR): a
// record for each line that is kept, the separator first. A line with a keyword gives that
// keyword's code in place of its first characters; a line without one is kept in lower case;
// empty lines and lines with "/bp" but no keyword are left out.
Text encodeLines(TextView lines);

// The place of the first character of [text] that a code uses, if any.
std::optional<size_t> findCodeCharacter(TextView text);

// The encoded text of [editorText] (CR LF lines), preprocessed as a build does. Nothing, after
// its message, for a program holding a character that a code uses, a preprocessor message or a
// program store that cannot be used. Works on a run state of its own, so that a run in
// progress keeps its own and every build starts afresh.
std::optional<Text> encodedText(const Text& editorText, FileSystem& files, Dialogs& dialogs);

// EncodeProgram: encodedText, left in the program store. False after a message.
bool EncodeProgram(const Text& editorText, FileSystem& files, Dialogs& dialogs);

}  // namespace wendro
