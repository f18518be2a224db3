// Program files as the editor reads and writes them, and the paths it accepts as programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"
#include "host/Dialogs.h"

namespace wendro {

// The editor text of a program file's [bytes]: every line (ended by CR LF, a lone CR or a
// lone LF) followed by CR LF; a file without lines gives an empty text.
Text editorTextFromBytes(std::string_view bytes);

// The bytes a program file holds for [text]: the text in the system's code page, followed
// by one CR LF unless it already ends with one, so that a file read and written unchanged
// stays as it was.
std::string programFileBytes(TextView text);

// Reads the program file [path] (a native path). Nothing, with [reason] set, when it cannot
// be read.
std::optional<Text> ReadProgramFile(const std::string& path, Text& reason);

// Writes [text] to the program file [path] through a temporary file that replaces it only
// when everything was written. False, with [reason] set, when it failed; the file that was
// there is then unchanged.
bool WriteProgramFile(const std::string& path, TextView text, Text& reason);

// A character that the system's code page cannot hold, by its 1-based line and column.
struct UnstorableCharacter {
  int line = 0;
  int column = 0;
  Text character;
};

// The first character of [text] (CR LF lines) that the system's code page cannot hold.
std::optional<UnstorableCharacter> findUnstorable(TextView text);

// The text after the last "." of the whole path; empty when there is none.
Text FileExtension(TextView path);

// True when [path] names an existing file whose extension is "prg" in any letter case. A
// path that does not exist, or a file of another extension, is shown in a message first; a
// folder or an empty path gives false without one.
bool CheckProgramPath(const Text& path, Dialogs& dialogs);

// The system's own wording for the reason of failure [error] (an errno value).
Text failureReason(int error);

}  // namespace wendro
