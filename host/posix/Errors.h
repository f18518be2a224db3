// The failure numbers that the platform's error codes are reported under.
#pragma once

#include <string>

namespace wendro {

// The failure number for errno value [error]: one table for every file,
// directory and process operation.
int failureFromErrno(int error);

// The same for an operation on the file [native]: a missing file is 53, but
// 76 when the folder that should hold it is missing.
int failureFromErrno(int error, const std::string& native);

// The same for an operation whose object is a folder: a missing one is 76.
int folderFailureFromErrno(int error);

}  // namespace wendro
