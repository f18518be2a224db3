// Files that the system writes at a name that a user, a setting or the environment gave it:
// the event log and the stage picture.
#pragma once

#include <string>
#include <string_view>

namespace wendro {

// Opens [native] to be written, appended to when [append], else emptied. Only a regular file
// (a link to one included) or a name that names nothing opens: a pipe, a device, a socket or
// a folder is refused before it is opened, and opening never waits. The descriptor, or -1
// with [problem] set.
int openOutputFile(const std::string& native, bool append, std::string& problem);

// Writes all of [bytes] to [fd]; 0, or the errno of the failure.
int writeAllTo(int fd, std::string_view bytes);

// Writes [bytes] as the whole of the file [native], opened as openOutputFile opens it, and
// closes it. False, with [problem] set, when it could not be opened or written whole.
bool writeOutputFile(const std::string& native, std::string_view bytes, std::string& problem);

}  // namespace wendro
