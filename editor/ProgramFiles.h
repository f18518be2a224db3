// Program files as the editor reads and writes them, and the paths it accepts as programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"
#include "host/Dialogs.h"
#include "host/ProgramFile.h"

namespace wendro {

// The editor text of a program file's [bytes], in the encoding they were found in
// (host/ProgramFile.h): every line (ended by CR LF, a lone CR or a lone LF) followed by
// CR LF; a file without lines gives an empty text.
ProgramText editorTextFromBytes(std::string_view bytes);

// The bytes a program file in [encoding] holds for [text]: the text in that encoding (after
// the byte-order mark for Utf8WithMark), followed by one CR LF unless it already ends with
// one, so that a file read and written unchanged stays as it was.
std::string programFileBytes(TextView text, ProgramEncoding encoding);

// Reads the program file [path] (a native path): its text and encoding. Nothing, with
// [reason] set, when it cannot be read.
std::optional<ProgramText> ReadProgramFile(const std::string& path, Text& reason);

// Writes [text] in [encoding] to the program file [path] through a temporary file that
// replaces it only when everything was written. False, with [reason] set, when it failed; the
// file that was there is then unchanged.
bool WriteProgramFile(const std::string& path, TextView text, ProgramEncoding encoding,
                      Text& reason);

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
