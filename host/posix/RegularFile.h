// Opening a file for reading only when it is a regular file.
#pragma once

#include <string>

namespace wendro {

// Opens [native] for reading when it is a regular file (a link is followed)
// and returns the descriptor, which the caller closes. A missing file throws
// 53 (76 when its folder is missing); anything else, a folder, a device, a
// pipe or a socket, throws 75 before it is opened, so that nothing waits on
// another program and nothing reads a device without end.
int openRegularFile(const std::string& native);

}  // namespace wendro
